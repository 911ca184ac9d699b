#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/Dialogs.h"

// The dialogs seam while the object lives: every message box is recorded and
// answered OK at once, so that no modal loop runs.
class RecordingDialogs : public forms::Dialogs {
public:
    struct Box {
        std::string prompt;
        std::int16_t style;
        std::string title;
    };

    RecordingDialogs() : m_before(forms::Dialogs::install(this)) {}
    ~RecordingDialogs() override { forms::Dialogs::install(m_before); }

    RecordingDialogs(const RecordingDialogs&) = delete;
    RecordingDialogs& operator=(const RecordingDialogs&) = delete;

    std::int16_t MsgBox(const std::string& prompt, std::int16_t style,
                        const std::string& title) override {
        boxes.push_back({prompt, style, title});
        return 1;
    }

    std::vector<Box> boxes;

private:
    forms::Dialogs* m_before;
};
