#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/Dialogs.h"

// The dialogs seam while the object lives: every dialog is recorded and
// answered at once, so that no modal loop runs. Message boxes answer OK;
// open-file dialogs take the next of the answers (nullopt is a cancel, and
// so is an empty queue).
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

    std::optional<std::string> OpenFile(const forms::OpenFileRequest& request) override {
        opened.push_back(request);
        if (answers.empty())
            return std::nullopt;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<Box> boxes;
    std::vector<forms::OpenFileRequest> opened;
    std::deque<std::optional<std::string>> answers;

private:
    forms::Dialogs* m_before;
};
