/*
 * Offers a key press to onKeyDown before QLineEdit sees it; with no callback set, the box handles
 * the key itself.
 */
#include "TextBoxWidget.h"

#include <limits>

#include <QKeyEvent>

namespace forms {

TextBoxWidget::TextBoxWidget(QWidget* parent) : QLineEdit(parent) {
    // QLineEdit stops at 32767 characters by default.
    setMaxLength(std::numeric_limits<int>::max());
}

void TextBoxWidget::keyPressEvent(QKeyEvent* event) {
    if (onKeyDown && onKeyDown(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace forms
