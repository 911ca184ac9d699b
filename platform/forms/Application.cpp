/*
 * Ties the lifetime of Qt's application to the error reporter and the loaded forms, and runs the
 * event loop.
 */
#include "Application.h"

#include <QApplication>

#include "Form.h"
#include "MessageBoxReport.h"
#include "platform/runtime/DefaultReport.h"

namespace forms {

Application::Application(int& argc, char** argv)
    : m_qtApplication(std::make_unique<QApplication>(argc, argv)) {
    // The program ends when its last form unloads, even a hidden one.
    QApplication::setQuitOnLastWindowClosed(false);
    runtime::DefaultReport::setReporter(&MessageBoxReport::report);
}

Application::~Application() {
    // The order matters: forms and their deferred deletions are finished while Qt's application
    // still exists, as the member is destroyed only after this body.
    runtime::DefaultReport::setReporter({});
    Form::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int Application::run(Form& startupForm) {
    if (!runtime::DefaultReport::runTrapped([&startupForm] { startupForm.Show(); }))
        return 1;
    // The event loop is entered only if a form is still loaded after Show.
    const int status = Form::anyLoaded() ? QApplication::exec() : 0;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}

}  // namespace forms
