#pragma once

#include <gtest/gtest.h>

#include "platform/forms/Application.h"
#include "platform/forms/Dialogs.h"

// The one application object of a test process, made at first use and kept
// to the end. A message box that no test expects fails the running test
// instead of waiting for a click.
inline forms::Application& formsApplication() {
    class UnexpectedDialogs : public forms::Dialogs {
    public:
        std::int16_t MsgBox(const std::string& prompt, std::int16_t, const std::string&) override {
            ADD_FAILURE() << "unexpected message box: " << prompt;
            return 1;
        }
        std::optional<std::string> OpenFile(const forms::OpenFileRequest&) override {
            ADD_FAILURE() << "unexpected open-file dialog";
            return std::nullopt;
        }
    };
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    static forms::Application* application = [] {
        auto* made = new forms::Application(argc, argv);
        static UnexpectedDialogs unexpected;
        forms::Dialogs::install(&unexpected);
        return made;
    }();
    return *application;
}
