/*
 * Picks which dialogs answer: the pointer kept in installed(), or Qt's while that is null.
 */
#include "Dialogs.h"

#include "QtDialogs.h"

namespace forms {

namespace {

Dialogs*& installed() {
    static Dialogs* seam = nullptr;
    return seam;
}

}  // namespace

Dialogs& Dialogs::current() {
    // Built on the first call, even when a seam is installed.
    static QtDialogs qtDialogs;
    return installed() != nullptr ? *installed() : qtDialogs;
}

Dialogs* Dialogs::install(Dialogs* seam) {
    Dialogs* const before = installed();
    installed() = seam;
    return before;
}

std::int16_t MsgBox(const std::string& prompt, std::int16_t style, const std::string& title) {
    return Dialogs::current().MsgBox(prompt, style, title);
}

}  // namespace forms
