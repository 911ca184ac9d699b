#pragma once

#include <cstdint>

#include "platform/forms/Form.h"

// The menu-table module's window routine. It lives beside the windows, not
// in the store, because it needs the forms' SetWindowPos and the store stays
// free of Qt.
namespace PathManage {

// Flag -1 puts the window into the topmost band, any other flag takes it out;
// its place and size stay. A failure leaves the band as it was, unreported.
void SetTopMost(const forms::HWND& hWnd, const std::int16_t& flag);

}  // namespace PathManage
