#pragma once

#include <functional>

#include "RuntimeError.h"

namespace runtime {

// The one place where an error that no procedure trapped is reported.
// Until a window toolkit installs its own reporter, the report goes to
// standard error as "Lanternhold: error <number>: <text>".
namespace DefaultReport {

using Reporter = std::function<void(const RuntimeError&)>;

// Replaces the reporter; an empty one restores the standard-error report.
void setReporter(Reporter reporter);

void report(const RuntimeError& error);

// The error in flight inside a catch block, as a runtime error: foreign
// exceptions become "Out of memory" (7) or "Internal error" (51).
RuntimeError currentError();

// Runs an event handler; an escaping error goes to report().
// Returns false when the handler ended with an error.
bool runTrapped(const std::function<void()>& handler);

}  // namespace DefaultReport
}  // namespace runtime
