#pragma once

#include <memory>

class QApplication;

namespace forms {

class Form;

// The program's application object; one per process. It creates Qt's
// application, makes the message box the default report of unhandled
// errors, and runs the program from its start-up form.
class Application {
public:
    Application(int& argc, char** argv);
    ~Application();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Loads and shows the start-up form, then handles events until no form
    // is loaded. An error in the start-up form's Load is reported and ends
    // the run before any window is shown, with exit status 1; otherwise the
    // status is 0.
    int run(Form& startupForm);

private:
    std::unique_ptr<QApplication> m_qtApplication;
};

}  // namespace forms
