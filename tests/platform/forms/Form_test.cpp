/*
 * Drives a small probe form through its life on a real window: loading, showing, activation,
 * focus, painting, topmost changes and unloading. The probe counts its Load and Activate events,
 * and the tests compare those counts and the state of the Qt window with what the form reports.
 * Sizes and places are in twips on the form's side and in pixels on Qt's, so expected values go
 * through the screen's twips per pixel. Whatever needs activation or the true frame first waits
 * until the window is active.
 */
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <cmath>

#include <gtest/gtest.h>

#include "ProbeForm.h"
#include "platform/forms/LabelWidget.h"
#include "platform/forms/Screen.h"
#include "platform/forms/SetWindowPos.h"
#include "platform/runtime/RuntimeError.h"
#include "support/FormsApplication.h"
#include "support/Raises.h"
#include "support/TempFolder.h"

using forms::SetWindowPos;

namespace {

class FormTest : public ::testing::Test {
protected:
    // Tests leave the forms loaded, already unloaded or never loaded, so Unload has to accept each
    // of these states.
    void TearDown() override {
        form.Unload();
        other.Unload();
    }

    // ASSERT_TRUE needs a function returning void, and its failure ends this helper, not the test
    // that called it.
    static void showActive(ProbeForm& probe) {
        probe.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(probe.window()));
    }

    // Members are initialised in the order they are declared, so the application has been fetched
    // before a form is constructed.
    forms::Application& application = formsApplication();
    ProbeForm form;
    ProbeForm other{"OtherForm"};
};

// Gives the place that remains after a trip through whole pixels. At 15 twips per pixel, -500
// becomes -33 pixels and so -495 twips, and 1000 becomes 67 pixels and so 1005.
float roundedToPixels(float twips, float twipsPerPixel) {
    return static_cast<float>(std::lround(twips / twipsPerPixel)) * twipsPerPixel;
}

TEST_F(FormTest, UnloadDestroysTheControlsAndLoadingAgainRerunsLoad) {
    form.Load();
    form.Text1.setText("typed");
    form.Unload();

    EXPECT_FALSE(form.isLoaded());
    EXPECT_TRUE(raises(364, [&] { form.Text1.Text(); }, {"ProbeForm.Text1"}));

    form.Load();
    EXPECT_EQ(form.loads, 2);
    // The typed text went with the old control; loading runs the layout again, which sets the
    // design's own text.
    EXPECT_EQ(form.Text1.Text(), "start");
    EXPECT_EQ(forms::Form::fromHandle(form.hWnd()), &form);
}

TEST_F(FormTest, AnErrorInLoadUnloadsTheFormAndGoesToTheCaller) {
    form.onLoad = [] { throw runtime::RuntimeError(53, "File not found: probe"); };
    // Show on a form that is not loaded loads it first, so the error thrown in the Load event
    // comes out of Show.
    EXPECT_TRUE(raises(53, [&] { form.Show(); }));
    EXPECT_FALSE(form.isLoaded());
}

TEST_F(FormTest, PlacesTheOuterFrameInTwips) {
    const float tppX = forms::Screen::TwipsPerPixelX();
    const float tppY = forms::Screen::TwipsPerPixelY();
    form.Load();
    EXPECT_EQ(form.ScaleWidth(), 3000);
    EXPECT_EQ(form.ScaleHeight(), 1500);
    // Before the first show the frame is the estimate.
    EXPECT_EQ(form.Width(), 3000 + 8 * tppX);
    // At 15 twips per pixel the estimate adds 120 to the width and 405 to the height, giving 3120
    // by 1905.
    EXPECT_EQ(form.Height(), 1500 + 27 * tppY);

    form.setLeft(-500);
    form.setTop(1000);
    showActive(form);

    // The window system's real margins can be read only once the window is shown; from then on the
    // outer size is the client size plus these.
    const QMargins frame = form.window()->windowHandle()->frameMargins();
    EXPECT_EQ(form.Width(), 3000 + static_cast<float>(frame.left() + frame.right()) * tppX);
    EXPECT_EQ(form.Height(), 1500 + static_cast<float>(frame.top() + frame.bottom()) * tppY);
    EXPECT_EQ(form.Left(), roundedToPixels(-500, tppX));
    EXPECT_EQ(form.Top(), roundedToPixels(1000, tppY));
    EXPECT_EQ(form.window()->frameGeometry().topLeft(),
              QPoint(std::lround(-500 / tppX), std::lround(1000 / tppY)));
}

TEST_F(FormTest, SetWindowPosChangesTheBandAndNothingElse) {
    showActive(form);
    const QRect frame = form.window()->frameGeometry();
    struct Step {
        const char* name;
        forms::HWND insertAfter;
        bool topmost;
    };
    for (const Step& step : {Step{"into the band", forms::HWND_TOPMOST, true},
                             Step{"out of the band", forms::HWND_NOTOPMOST, false},
                             Step{"into it again", forms::HWND_TOPMOST, true}}) {
        SCOPED_TRACE(step.name);
        // Flags 3 ask to keep place and size, so the 10, 20, 30, 40 given here must have no effect
        // on the frame compared below.
        EXPECT_EQ(SetWindowPos(form.hWnd(), step.insertAfter, 10, 20, 30, 40, 3), 1);
        EXPECT_EQ(forms::isInTopmostBand(form.hWnd()), step.topmost);
        EXPECT_TRUE(form.window()->isVisible());
        EXPECT_EQ(form.window()->frameGeometry(), frame);
    }
    // The one activation is from the first show; moving between the bands must not add another.
    EXPECT_EQ(form.activations, 1);
}

TEST_F(FormTest, TheBandSetBeforeTheFirstShowHolds) {
    form.Load();
    EXPECT_EQ(SetWindowPos(form.hWnd(), forms::HWND_TOPMOST, 0, 0, 0, 0, 3), 1);
    showActive(form);
    EXPECT_TRUE(forms::isInTopmostBand(form.hWnd()));
}

TEST_F(FormTest, SetWindowPosRefusesAnythingButABandChange) {
    form.Load();
    struct Request {
        const char* name;
        forms::HWND hWnd;
        forms::HWND insertAfter;
        std::uint32_t flags;
    };
    // Each row departs from an accepted call in a single point: the window, the band or the flags.
    const Request requests[] = {
        {"no such window", 12345, forms::HWND_TOPMOST, 3},
        {"unloaded form", other.hWnd(), forms::HWND_TOPMOST, 3},
        {"top of the ordinary band", form.hWnd(), 0, 3},
        {"move and size", form.hWnd(), forms::HWND_TOPMOST, 0},
        {"other flags too", form.hWnd(), forms::HWND_TOPMOST, 3 | 0x10},
    };
    for (const Request& request : requests) {
        SCOPED_TRACE(request.name);
        EXPECT_EQ(SetWindowPos(request.hWnd, request.insertAfter, 0, 0, 0, 0, request.flags), 0);
        // This is asked for the unknown and the unloaded window too, and must answer false for
        // them.
        EXPECT_FALSE(forms::isInTopmostBand(request.hWnd));
    }
}

TEST_F(FormTest, ActivateComesOnlyAfterAnotherOfTheProgramsForms) {
    showActive(form);
    EXPECT_EQ(form.activations, 1);
    showActive(other);
    EXPECT_EQ(other.activations, 1);

    form.SetFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.window()));
    EXPECT_EQ(form.activations, 2);

    // A window that is none of the program's forms, as a message box or
    // another program's window is, takes the activation and gives it back.
    QWidget box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    // The form was the last of the program's forms to be active, so coming back from the box is no
    // change of form and the counts stay at 2 and 1.
    form.SetFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.window()));
    EXPECT_EQ(form.activations, 2);
    EXPECT_EQ(other.activations, 1);
}

TEST_F(FormTest, SetFocusOnAHiddenFormRaisesFive) {
    form.Load();
    // Load alone leaves the form hidden, which is the state under test.
    EXPECT_TRUE(raises(5, [&] { form.SetFocus(); }, {"ProbeForm"}));
}

TEST_F(FormTest, FocusFollowsTabIndexesAndLabelsNeverTakeIt) {
    showActive(form);
    QWidget* const button = form.Command1.qtWidget();
    QWidget* const box = form.Text1.qtWidget();
    // The button has tab index 1 and the text box 2, so the first show gives the button the focus.
    EXPECT_EQ(QApplication::focusWidget(), button);

    QTest::mouseClick(form.Labels(3).qtWidget(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), button);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button);
}

TEST_F(FormTest, ThePictureIsDrawnUnscaledFromTheTopLeftAndCutAtTheEdges) {
    // 300 x 5 pixels, red then green, on a client area 200 pixels wide.
    TempFolder folder;
    QImage picture(300, 5, QImage::Format_RGB888);
    picture.fill(Qt::red);
    for (int x = 150; x < 300; ++x)
        for (int y = 0; y < 5; ++y)
            picture.setPixelColor(x, y, Qt::green);
    ASSERT_TRUE(picture.save(QString::fromStdString(folder.host("picture.bmp"))));
    // The layout applies the design while the form loads, so the picture has to be set before
    // Load.
    form.design.picture = folder.host("picture.bmp");
    form.Load();

    const QImage shown = form.window()->grab().toImage();
    ASSERT_EQ(shown.width(), 3000 / forms::Screen::TwipsPerPixelX());
    // Squeezed into 200 columns, the change of colour would fall at column 100 and this pixel
    // would be green. Row 2 lies clear of the controls, which start 150 twips down, 10 pixels at
    // 96 DPI.
    EXPECT_EQ(shown.pixelColor(149, 2), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(150, 2), QColor(Qt::green));
    EXPECT_EQ(shown.pixelColor(shown.width() - 1, 2), QColor(Qt::green));
    // The picture covers rows 0 to 4, so row 6 shows the form's back colour.
    EXPECT_EQ(shown.pixelColor(2, 6), QColor(10, 20, 30));
}

TEST_F(FormTest, APictureThatDoesNotLoadIsAnError) {
    form.design.picture = "/nonexistent/picture.bmp";
    EXPECT_TRUE(raises(481, [&] { form.Load(); }, {"/nonexistent/picture.bmp"}));
    EXPECT_FALSE(form.isLoaded());
}

TEST_F(FormTest, ClosingTheWindowUnloadsTheForm) {
    showActive(form);
    form.window()->close();
    EXPECT_FALSE(form.isLoaded());
}

}  // namespace
