#pragma once

#include <cstdint>

#include "Form.h"

namespace forms {

constexpr HWND HWND_TOPMOST = -1;
constexpr HWND HWND_NOTOPMOST = -2;
constexpr std::uint32_t SWP_NOSIZE = 0x0001;
constexpr std::uint32_t SWP_NOMOVE = 0x0002;

// Puts a form's window into the topmost band (hWndInsertAfter HWND_TOPMOST)
// or takes it out (HWND_NOTOPMOST). Only band changes are offered: flags must
// be exactly SWP_NOSIZE | SWP_NOMOVE, so x, y, cx and cy are not looked at,
// and the window is neither moved nor resized. Works before the window is
// first shown. Returns 1, or 0 and changes nothing for a handle that names no
// loaded form or any other request.
std::int32_t SetWindowPos(HWND hWnd, HWND hWndInsertAfter, std::int32_t x, std::int32_t y,
                          std::int32_t cx, std::int32_t cy, std::uint32_t wFlags);

// Whether the loaded form named by the handle is in the topmost band. On X11
// this is the window manager's state of the shown window, which follows a
// change once the window manager has handled it.
bool isInTopmostBand(HWND hWnd);

}  // namespace forms
