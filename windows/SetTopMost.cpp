/*
 * Moves a window into or out of the topmost band; the two flags make SetWindowPos ignore the four
 * zeros.
 */
#include "SetTopMost.h"

#include "platform/forms/SetWindowPos.h"

namespace PathManage {

void SetTopMost(const forms::HWND& hWnd, const std::int16_t& flag) {
    const forms::HWND insertAfter = flag == -1 ? forms::HWND_TOPMOST : forms::HWND_NOTOPMOST;
    forms::SetWindowPos(hWnd, insertAfter, 0, 0, 0, 0, forms::SWP_NOSIZE | forms::SWP_NOMOVE);
}

}  // namespace PathManage
