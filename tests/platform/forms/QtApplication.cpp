/*
 * Registers a GoogleTest environment that creates the QApplication before the first test and
 * destroys it after the last.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>

namespace {

// Widgets need one application object for the whole test run.
class QtApplication : public ::testing::Environment {
public:
    void SetUp() override {
        // QApplication keeps a reference to argc and uses argv later, so both must outlive it.
        static int argc = 1;
        static char name[] = "platform_forms_grid_tests";
        static char* argv[] = {name, nullptr};
        m_application = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { m_application.reset(); }

private:
    std::unique_ptr<QApplication> m_application;
};

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace
