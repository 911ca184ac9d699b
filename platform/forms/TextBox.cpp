/*
 * Connects a text box's properties and key event to a TextBoxWidget. create places the widget,
 * sets its text and colour, and wires the key callback; the properties then work directly on the
 * widget. A key travels through KeyCodes to the KeyDown handler, and the handler's change to the
 * code decides the callback's result.
 */
#include "TextBox.h"

#include <QKeyEvent>

#include "ColourMapping.h"
#include "EventBridge.h"
#include "FormsErrors.h"
#include "KeyCodes.h"
#include "TextBoxWidget.h"
#include "TextConversion.h"

namespace forms {

TextBox::TextBox(std::string name) : Control(std::move(name)) {}

void TextBox::create(Form& form, const TextBoxDesign& design) {
    auto* box = new TextBoxWidget(&parentOn(form));
    place(form, box, design.place, design.tabIndex, design.font, true);
    box->setText(TextConversion::fromUtf8(design.text));
    // Only the text role is replaced in the copy, so the box keeps its other colours.
    QPalette colours = box->palette();
    colours.setColor(QPalette::Text,
                     ColourMapping::toQColor(design.foreColor, qualifiedName() + ".ForeColor"));
    box->setPalette(colours);
    box->onKeyDown = [this](const QKeyEvent& event) {
        // The handler changes this local through its reference, and it is read again after raise.
        // Enter arrives as 13: if the handler sets 0 the callback returns true, otherwise false. A
        // key without a code returns false early, so that its 0 is not mistaken for a handler's.
        std::int16_t KeyCode = KeyCodes::keyCode(event);
        if (KeyCode == 0)
            return false;
        std::int16_t Shift = KeyCodes::shiftState(event.modifiers());
        EventBridge::raise([&] {
            if (KeyDown)
                KeyDown(KeyCode, Shift);
        });
        return KeyCode == 0;
    };
}

std::string TextBox::Text() const {
    return TextConversion::toUtf8(widget().text());
}

void TextBox::setText(const std::string& text) {
    widget().setText(TextConversion::fromUtf8(text));
}

OleColor TextBox::ForeColor() const {
    return ColourMapping::toOleColor(widget().palette().color(QPalette::Text));
}

void TextBox::SetFocus() {
    QLineEdit& box = widget();
    // Qt also reports a box as not visible while a parent is hidden, so this throws before the
    // form is shown.
    if (!box.isVisible())
        throw FormsErrors::cannotFocus(qualifiedName());
    box.setFocus(Qt::OtherFocusReason);
}

QLineEdit* TextBox::qtWidget() const {
    return static_cast<QLineEdit*>(currentWidget());
}

QLineEdit& TextBox::widget() const {
    return static_cast<QLineEdit&>(loadedWidget());
}

}  // namespace forms
