#pragma once

#include <QApplication>
#include <QString>
#include <QTest>

// Keys go where the focus is: a grid, or the cell editor it opened.
namespace TypedKeys {

inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Korean text comes as key events carrying the syllable, as from an input method.
inline void type(const QString& text) {
    for (const QChar c : text) {
        const Qt::Key key = c.unicode() < 0x80 && c.isLetterOrNumber()
                                ? Qt::Key(c.toUpper().unicode())
                                : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, QString(c),
                            Qt::NoModifier);
    }
}

}  // namespace TypedKeys
