#pragma once

#include "platform/runtime/RuntimeError.h"

// The forms' report of an error that no handler trapped: a message box
// titled "Lanternhold" with the error's number and text, through the dialogs
// seam. The application object installs it as the default report.
namespace forms::MessageBoxReport {

void report(const runtime::RuntimeError& error);

}  // namespace forms::MessageBoxReport
