/*
 * Translates Qt key, modifier and mouse button values into the small integers that event handlers
 * receive. A key is tried against the contiguous ranges first, where the code is computed, and
 * then against the lookup tables. The functions keep no state, and 0 stands for "no code" at each
 * step, so no table entry may carry the code 0.
 */
#include "KeyCodes.h"

#include <QKeyEvent>

namespace forms::KeyCodes {

namespace {

struct KeyPair {
    int qtKey;
    std::int16_t code;
};

constexpr KeyPair kNamedKeys[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},      {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},    {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},      {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33},  {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
    {Qt::Key_Home, 36},     {Qt::Key_Left, 37},    {Qt::Key_Up, 38},       {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},     {Qt::Key_Insert, 45},  {Qt::Key_Delete, 46},
};

// Looked up only with the keypad modifier, because Qt reports the same key value for both places:
// an asterisk is 106 from the keypad and has no code from the main keyboard.
constexpr KeyPair kKeypadKeys[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Slash, 111},
};

std::int16_t codeIn(const auto& table, int key) {
    for (const KeyPair& pair : table) {
        if (pair.qtKey == key)
            return pair.code;
    }
    return 0;
}

}  // namespace

std::int16_t keyCode(const QKeyEvent& event) {
    const int key = event.key();
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    // Qt::Key_0 is 48, so a 5 gives 53 from the main row and 96 + 5 = 101 from the keypad.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<std::int16_t>(keypad ? 96 + (key - Qt::Key_0) : key);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<std::int16_t>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return static_cast<std::int16_t>(112 + (key - Qt::Key_F1));
    // A keypad key missing from this table falls through to the named keys, which is how the
    // keypad's Enter still becomes 13.
    if (keypad) {
        if (const std::int16_t code = codeIn(kKeypadKeys, key); code != 0)
            return code;
    }
    return codeIn(kNamedKeys, key);
}

std::int16_t shiftState(Qt::KeyboardModifiers modifiers) {
    std::int16_t state = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        state |= 1;
    if (modifiers.testFlag(Qt::ControlModifier))
        state |= 2;
    if (modifiers.testFlag(Qt::AltModifier))
        state |= 4;
    return state;
}

std::int16_t mouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

}  // namespace forms::KeyCodes
