/*
 * Runs the real event loop on probe forms and checks when a run ends and what becomes of errors
 * raised in event handlers. An error in the start-up form's load is reported and ends the run with
 * a nonzero result, while one in a later event is reported and the loop goes on. Zero timers
 * queued before run() act as the user once the loop turns.
 */
#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProbeForm.h"
#include "platform/runtime/RuntimeError.h"
#include "support/FormsApplication.h"
#include "support/RecordingDialogs.h"
#include "support/ShownWindows.h"

using ::testing::HasSubstr;

namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A run that does not end by itself fails instead of hanging.
        watchdog.setSingleShot(true);
        // Exit code 99 makes run() return a nonzero value, which the tests that expect 0 notice.
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        watchdog.start(10000);
    }
    void TearDown() override {
        // Both forms are unloaded here too, since a failed test may leave one loaded.
        form.Unload();
        other.Unload();
    }

    int run() { return application.run(form); }

    forms::Application& application = formsApplication();
    ShownWindows shown;
    QTimer watchdog;
    RecordingDialogs dialogs;
    ProbeForm form;
    ProbeForm other{"OtherForm"};
};

TEST_F(ApplicationTest, AnErrorInTheStartUpFormsLoadEndsTheRunBeforeAnyWindowShows) {
    form.onLoad = [] { throw runtime::RuntimeError(3024, "Could not find file 'C:\\x.mdb'"); };

    EXPECT_NE(run(), 0);
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(shown.count(), 0);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].title, "Lanternhold");
    EXPECT_THAT(dialogs.boxes[0].prompt, HasSubstr("3024"));
    EXPECT_THAT(dialogs.boxes[0].prompt, HasSubstr("Could not find file 'C:\\x.mdb'"));
}

// A message box whose modal loop runs until the event loop has served a
// zero timer, as a box runs until the user answers it.
class ModalDialogs : public forms::Dialogs {
public:
    // install hands back the dialogs it replaces, and the destructor puts them back, so the
    // fixture's stay usable after this object.
    ModalDialogs() : m_before(forms::Dialogs::install(this)) {}
    ~ModalDialogs() override { forms::Dialogs::install(m_before); }

    std::int16_t MsgBox(const std::string&, std::int16_t, const std::string&) override {
        // If this inner loop cannot run, its timer never fires and answered stays false.
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            answered = true;
            loop.quit();
        });
        loop.exec();
        return 1;
    }
    std::optional<std::string> OpenFile(const forms::OpenFileRequest&) override {
        return std::nullopt;
    }

    bool answered = false;

private:
    forms::Dialogs* m_before;
};

TEST_F(ApplicationTest, TheReportOfAnErrorInTheStartUpFormsLoadWaitsForItsAnswer) {
    ModalDialogs modal;
    form.onLoad = [] { throw runtime::RuntimeError(3024, "Could not find file 'C:\\x.mdb'"); };

    EXPECT_NE(run(), 0);
    EXPECT_TRUE(modal.answered);
}

TEST_F(ApplicationTest, AnErrorInALaterEventIsReportedAndTheProgramGoesOn) {
    form.Command1.Click = [] { throw runtime::RuntimeError(9, "Subscript out of range"); };
    QTimer::singleShot(0, [this] {
        form.Command1.qtWidget()->click();
        // The second click waits for a later turn of the loop, which shows that the loop outlived
        // the first error. Unload then ends the run.
        QTimer::singleShot(0, [this] {
            form.Command1.qtWidget()->click();
            form.Unload();
        });
    });

    EXPECT_EQ(run(), 0);
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_THAT(dialogs.boxes[1].prompt, HasSubstr("Subscript out of range"));
}

TEST_F(ApplicationTest, TheProgramRunsUntilItsLastFormUnloads) {
    // The other form is loaded but never shown, so closing the first leaves no window open, yet
    // the program must run on until this form unloads.
    form.onLoad = [this] { other.Load(); };
    bool ranOnWithAHiddenForm = false;
    QTimer::singleShot(0, [&] {
        form.window()->close();
        QTimer::singleShot(0, [&] {
            ranOnWithAHiddenForm = other.isLoaded();
            other.Unload();
        });
    });

    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(ranOnWithAHiddenForm);
    EXPECT_TRUE(dialogs.boxes.empty());
}

}  // namespace
