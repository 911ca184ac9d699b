/*
 * Changes and reads a form's topmost band by window handle, treating a handle without a loaded
 * form as a refused request or as not topmost.
 */
#include "SetWindowPos.h"

namespace forms {

namespace {

Form* loadedForm(HWND hWnd) {
    Form* const form = Form::fromHandle(hWnd);
    return form != nullptr && form->isLoaded() ? form : nullptr;
}

}  // namespace

std::int32_t SetWindowPos(HWND hWnd, HWND hWndInsertAfter, std::int32_t, std::int32_t, std::int32_t,
                          std::int32_t, std::uint32_t wFlags) {
    Form* const form = loadedForm(hWnd);
    const bool bandChange = hWndInsertAfter == HWND_TOPMOST || hWndInsertAfter == HWND_NOTOPMOST;
    // The flags must equal 1 | 2 = 3 exactly; one further bit refuses the request before the form
    // is touched.
    if (form == nullptr || !bandChange || wFlags != (SWP_NOSIZE | SWP_NOMOVE))
        return 0;
    form->setTopmostBand(hWndInsertAfter == HWND_TOPMOST);
    return 1;
}

bool isInTopmostBand(HWND hWnd) {
    const Form* const form = loadedForm(hWnd);
    return form != nullptr && form->isInTopmostBand();
}

}  // namespace forms
