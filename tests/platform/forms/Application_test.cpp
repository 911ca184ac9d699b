#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProbeForm.h"
#include "platform/runtime/RuntimeError.h"
#include "support/FormsApplication.h"
#include "support/RecordingDialogs.h"

using ::testing::HasSubstr;

namespace {

// Counts the windows that are shown.
class ShowWatch : public QObject {
public:
    int windowsShown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            ++windowsShown;
        return false;
    }
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        qApp->installEventFilter(&shows);
        // A run that does not end by itself fails instead of hanging.
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        watchdog.start(10000);
    }
    void TearDown() override {
        qApp->removeEventFilter(&shows);
        form.Unload();
        other.Unload();
    }

    int run() { return application.run(form); }

    forms::Application& application = formsApplication();
    ShowWatch shows;
    QTimer watchdog;
    RecordingDialogs dialogs;
    ProbeForm form;
    ProbeForm other{"OtherForm"};
};

TEST_F(ApplicationTest, AnErrorInTheStartUpFormsLoadEndsTheRunBeforeAnyWindowShows) {
    form.onLoad = [] { throw runtime::RuntimeError(3024, "Could not find file 'C:\\x.mdb'"); };

    EXPECT_NE(run(), 0);
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(shows.windowsShown, 0);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].title, "Lanternhold");
    EXPECT_THAT(dialogs.boxes[0].prompt, HasSubstr("3024"));
    EXPECT_THAT(dialogs.boxes[0].prompt, HasSubstr("Could not find file 'C:\\x.mdb'"));
}

TEST_F(ApplicationTest, AnErrorInALaterEventIsReportedAndTheProgramGoesOn) {
    form.Command1.Click = [] { throw runtime::RuntimeError(9, "Subscript out of range"); };
    QTimer::singleShot(0, [this] {
        form.Command1.qtWidget()->click();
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
