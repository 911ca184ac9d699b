/*
 * Builds a push button on a loaded form and passes its clicks on to the Click handler, if one is
 * set.
 */
#include "CommandButton.h"

#include <QPushButton>

#include "EventBridge.h"
#include "TextConversion.h"

namespace forms {

CommandButton::CommandButton(std::string name) : Control(std::move(name)) {}

void CommandButton::create(Form& form, const CommandButtonDesign& design) {
    auto* button = new QPushButton(TextConversion::fromUtf8(design.caption), &parentOn(form));
    place(form, button, design.place, design.tabIndex, design.font, true);
    // With no default button on the form, Enter clicks the focused button.
    button->setAutoDefault(true);
    // The button is the connection's context, so the connection ends with that button, while this
    // object lives on for the next load. Click is read at each click, so a handler assigned after
    // create still takes effect.
    QObject::connect(button, &QPushButton::clicked, button, [this] {
        EventBridge::raise([this] {
            if (Click)
                Click();
        });
    });
}

std::string CommandButton::Caption() const {
    return TextConversion::toUtf8(static_cast<QPushButton&>(loadedWidget()).text());
}

QPushButton* CommandButton::qtWidget() const {
    return static_cast<QPushButton*>(currentWidget());
}

}  // namespace forms
