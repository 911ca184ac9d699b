#pragma once

#include "Dialogs.h"

namespace forms {

// The dialogs as Qt shows them. Message boxes stay on top, so that they show
// above a window in the topmost band, and centre on the active window.
class QtDialogs : public Dialogs {
public:
    // Raises 5 for buttons other than OK only, or an unknown icon.
    std::int16_t MsgBox(const std::string& prompt, std::int16_t style,
                        const std::string& title) override;
    // A non-native dialog over the active window.
    std::optional<std::string> OpenFile(const OpenFileRequest& request) override;
};

}  // namespace forms
