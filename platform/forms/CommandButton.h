#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Control.h"

class QPushButton;

namespace forms {

struct CommandButtonDesign {
    Place place{};
    std::int16_t tabIndex = 0;
    std::string caption{};
    Font font{};
};

// A push button in the standard style, taking the focus in tab-index order.
// It is neither the default nor the cancel button: Enter and Escape go to
// the focused control. Click comes when the button is pressed, and when it
// has the focus and Space or Enter is pressed.
class CommandButton : public Control {
public:
    explicit CommandButton(std::string name);

    void create(Form& form, const CommandButtonDesign& design);

    std::string Caption() const;

    // The button's widget while its form is loaded, else nullptr.
    QPushButton* qtWidget() const;

    std::function<void()> Click;
};

}  // namespace forms
