#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/ModalSeam.h"

// Stands in for the modal dialogs while it lives: records every request and
// answers open-file dialogs from a queue (nullopt is a cancel; an empty
// queue cancels too).
class AnsweringSeam : public forms::ModalSeam {
public:
    AnsweringSeam() { forms::ModalSeam::install(this); }
    ~AnsweringSeam() override { forms::ModalSeam::install(nullptr); }

    AnsweringSeam(const AnsweringSeam&) = delete;
    AnsweringSeam& operator=(const AnsweringSeam&) = delete;

    void messageBox(QWidget*, const forms::MessageBoxRequest& request) override {
        boxes.push_back(request);
    }

    std::optional<std::string> openFile(QWidget*, const forms::OpenFileRequest& request) override {
        opened.push_back(request);
        if (answers.empty())
            return std::nullopt;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<forms::MessageBoxRequest> boxes;
    std::vector<forms::OpenFileRequest> opened;
    std::deque<std::optional<std::string>> answers;
};
