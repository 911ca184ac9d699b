#pragma once

#include <cstdint>
#include <functional>

#include <QColor>
#include <QString>
#include <QWidget>

#include "AccessKeyText.h"

namespace forms {

// A label drawn as the forms draw one: the caption with its access key
// underlined, word-wrapped and cut at the label's edges (the label never
// sizes itself), an optional back fill and single-line border. It never takes
// the focus. Presses, releases and double-clicks of any button go to the
// callbacks; Qt delivers the release to the label that was pressed.
class LabelWidget : public QWidget {
public:
    using MouseCallback = std::function<void(std::int16_t button, std::int16_t shift, QPoint at)>;

    explicit LabelWidget(QWidget* parent);

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);
    AccessKeyText shownText() const { return AccessKeyText(m_caption); }

    QColor foreColor() const;
    void setForeColor(const QColor& colour);
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& colour);
    bool opaque() const { return m_opaque; }
    void setOpaque(bool opaque);
    bool bordered() const { return m_bordered; }
    void setBordered(bool bordered);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

    MouseCallback onMouseDown;
    MouseCallback onMouseUp;
    std::function<void()> onDblClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_caption;
    QColor m_backColor;
    bool m_opaque = true;
    bool m_bordered = false;
    Qt::Alignment m_alignment = Qt::AlignLeft;
};

}  // namespace forms
