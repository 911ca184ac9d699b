#include "platform/forms/Application.h"
#include "windows/ManageMain.h"

// The platform loads the start-up form and runs until no form is loaded.
int main(int argc, char** argv) {
    forms::Application application(argc, argv);
    return application.run(ManageMain::instance());
}
