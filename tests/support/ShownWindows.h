/*
 * Filters the application's events and adds one for each Show event of a top-level widget, so a
 * window shown twice counts twice.
 */
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

// Counts the windows that are shown while the object lives.
class ShownWindows : public QObject {
public:
    ShownWindows() { QCoreApplication::instance()->installEventFilter(this); }
    ~ShownWindows() override { QCoreApplication::instance()->removeEventFilter(this); }

    int count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            ++m_count;
        // False lets the event go on to its receiver; true would swallow it.
        return false;
    }

private:
    int m_count = 0;
};
