#include "MessageBoxReport.h"

#include <cstdio>

#include "Dialogs.h"

namespace forms::MessageBoxReport {

namespace {

constexpr std::int16_t kCritical = 16;

}  // namespace

void report(const runtime::RuntimeError& error) {
    const std::string prompt =
        "Run-time error '" + std::to_string(error.number()) + "':\n\n" + error.text();
    try {
        MsgBox(prompt, kCritical, "Lanternhold");
    } catch (...) {
        // The report runs inside the event trap: nothing may escape into Qt.
        std::fprintf(stderr, "Lanternhold: %s\n", prompt.c_str());
    }
}

}  // namespace forms::MessageBoxReport
