#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Colour.h"
#include "Control.h"

class QLineEdit;

namespace forms {

struct TextBoxDesign {
    Place place{};
    std::int16_t tabIndex = 0;
    std::string text{};
    OleColor foreColor = RGB(0, 0, 0);
    Font font{};
};

// A single-line text box without a length limit, taking the focus in
// tab-index order.
//
// KeyDown(KeyCode, Shift) comes for every key with a key code: 13 for Enter
// on the main keyboard and the keypad, letters and digits as their upper-case
// character codes; Shift adds 1 Shift, 2 Ctrl, 4 Alt. A handler that sets
// KeyCode to 0 consumes the key; otherwise the box takes the key as usual
// (Enter leaves the text as it is).
class TextBox : public Control {
public:
    explicit TextBox(std::string name);

    void create(Form& form, const TextBoxDesign& design);

    std::string Text() const;
    void setText(const std::string& text);
    OleColor ForeColor() const;
    // Raises 5 when the box is not visible.
    void SetFocus();

    // The box's widget while its form is loaded, else nullptr.
    QLineEdit* qtWidget() const;

    std::function<void(std::int16_t& KeyCode, std::int16_t& Shift)> KeyDown;

private:
    QLineEdit& widget() const;
};

}  // namespace forms
