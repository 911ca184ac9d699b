#pragma once

#include <cstdint>

#include <Qt>

class QKeyEvent;

// Qt's keys and buttons as the forms' events give them.
namespace forms::KeyCodes {

// The platform's key code: 13 for both Enter keys, letters and digits as
// their upper-case character codes, keypad digits 96 to 105, F1 to F12 112 to
// 123, and the usual codes of the editing and arrow keys. 0 for keys that
// have no code here.
std::int16_t keyCode(const QKeyEvent& event);

// 1 Shift, 2 Ctrl, 4 Alt, added.
std::int16_t shiftState(Qt::KeyboardModifiers modifiers);

// 1 left, 2 right, 4 middle, 0 for any other button.
std::int16_t mouseButton(Qt::MouseButton button);

}  // namespace forms::KeyCodes
