/*
 * Checks the labels of the probe form's control array: colour, index errors, ampersand captions,
 * underlining and mouse events. SetUp attaches handlers to the array as a whole, and each writes a
 * line with the element's index to a shared list, which the mouse tests compare in order. The
 * drawing tests grab the label as an image and compare whole images, so they need no knowledge of
 * single pixels.
 */
#include <QTest>
#include <QWindow>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProbeForm.h"
#include "platform/forms/FontMapping.h"
#include "platform/forms/LabelWidget.h"
#include "platform/forms/Screen.h"
#include "support/FormsApplication.h"
#include "support/Raises.h"

using ::testing::ElementsAre;

namespace {

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.Labels.DblClick = [this](std::int16_t& Index) { log("DblClick", Index); };
        form.Labels.MouseDown = [this](std::int16_t& Index, std::int16_t& Button,
                                       std::int16_t& Shift, float& X,
                                       float& Y) { log("MouseDown", Index, Button, Shift, X, Y); };
        form.Labels.MouseUp = [this](std::int16_t& Index, std::int16_t& Button, std::int16_t& Shift,
                                     float& X,
                                     float& Y) { log("MouseUp", Index, Button, Shift, X, Y); };
    }
    void TearDown() override { form.Unload(); }

    // DblClick passes only an index, so the defaults fill the rest of its line with zeros.
    // Coordinates lose their fraction, which keeps the text comparable.
    void log(const char* event, int index, int button = 0, int shift = 0, float x = 0,
             float y = 0) {
        events.push_back(std::string(event) + " " + std::to_string(index) + " " +
                         std::to_string(button) + " " + std::to_string(shift) + " " +
                         std::to_string(static_cast<int>(x)) + "," +
                         std::to_string(static_cast<int>(y)));
    }

    // The label's image with the given caption and font.
    QImage rendered(const std::string& caption, bool underline) {
        // Changes the label for good, but sets both font underline and caption on each call, so
        // one call does not affect the next. The form must be loaded first.
        forms::Label& label = form.Labels(3);
        forms::LabelWidget& widget = *label.qtWidget();
        QFont font = widget.font();
        font.setUnderline(underline);
        widget.setFont(font);
        label.setCaption(caption);
        return widget.grab().toImage();
    }

    forms::Application& application = formsApplication();
    ProbeForm form;
    std::vector<std::string> events;
};

TEST_F(LabelTest, ForeColourIsThePlatformsBlueGreenRedValue) {
    form.Load();
    forms::Label& label = form.Labels(7);
    EXPECT_EQ(label.ForeColor(), forms::RGB(0, 0, 0));

    label.setForeColor(0x00FFC080);
    EXPECT_EQ(label.ForeColor(), 0x00FFC080u);
    // Blue is the high byte: 0x00FFC080 has blue FF, green C0 and red 80, which is QColor(128,
    // 192, 255).
    EXPECT_EQ(label.qtWidget()->foreColor(), QColor(128, 192, 255));
    // The colour belongs to one element, so its neighbour in the array stays black.
    EXPECT_EQ(form.Labels(3).ForeColor(), forms::RGB(0, 0, 0));
}

TEST_F(LabelTest, ASystemColourIsRefused) {
    form.Load();
    // The high bit marks a system colour index instead of a blue, green and red value. The message
    // names the property with its element index and the value in hexadecimal.
    EXPECT_TRUE(raises(380, [&] { form.Labels(3).setForeColor(0x80000008); },
                       {"ProbeForm.Labels(3).ForeColor", "&H80000008&"}));
}

TEST_F(LabelTest, AnIndexWithoutElementRaises340) {
    form.Load();
    EXPECT_TRUE(raises(340, [&] { form.Labels(4); }, {"'4'", "Labels"}));
}

TEST_F(LabelTest, AnAmpersandUnderlinesTheNextCharacterInsteadOfShowing) {
    form.Load();
    // The caption is a single character, so underlining it through the ampersand must look the
    // same as underlining the whole font.
    EXPECT_EQ(rendered("&W", false), rendered("W", true));
    EXPECT_NE(rendered("&W", false), rendered("W", false));
}

TEST_F(LabelTest, TheUnderlineStaysInsideALabelAsHighAsItsFont) {
    form.Load();
    forms::LabelWidget& widget = *form.Labels(3).qtWidget();
    widget.setFont(forms::FontMapping::toQFont({"굴림체", 12, true, false, 129}));
    widget.resize(widget.width(), 17);
    // An underline falling below the 17 rows would be cut off, and the two images would be equal.
    EXPECT_NE(rendered("7. 돋 보 기", true), rendered("7. 돋 보 기", false));
}

TEST_F(LabelTest, ADoubleClickComesAsPressReleaseDoubleClickRelease) {
    form.Load();
    QWidget* const label = form.Labels(7).qtWidget();
    const QPoint at(4, 6);
    QTest::mousePress(label, Qt::LeftButton, Qt::ShiftModifier, at);
    QTest::mouseRelease(label, Qt::LeftButton, Qt::ShiftModifier, at);
    QTest::mouseDClick(label, Qt::LeftButton, Qt::ShiftModifier, at);
    QTest::mouseRelease(label, Qt::LeftButton, Qt::ShiftModifier, at);

    // At 15 twips per pixel the point (4, 6) is reported as 60,90.
    const int x = static_cast<int>(4 * forms::Screen::TwipsPerPixelX());
    const int y = static_cast<int>(6 * forms::Screen::TwipsPerPixelY());
    const std::string where = std::to_string(x) + "," + std::to_string(y);
    // The second press arrives as DblClick and brings no MouseDown, yet its release still brings a
    // MouseUp.
    EXPECT_THAT(events, ElementsAre("MouseDown 7 1 1 " + where, "MouseUp 7 1 1 " + where,
                                    "DblClick 7 0 0 0,0", "MouseUp 7 1 1 " + where));
}

TEST_F(LabelTest, TheReleaseGoesToThePressedLabelForAnyButton) {
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.window()));
    // Events go to the window, not to a label, so that Qt itself chooses which widget receives the
    // release.
    QWindow* const window = form.window()->windowHandle();
    const QPoint onThree = form.Labels(3).qtWidget()->geometry().center();
    const QPoint onSeven = form.Labels(7).qtWidget()->geometry().center();

    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(window, button, {}, onThree);
        QTest::mouseRelease(window, button, {}, onSeven);
        // Waiting out the double-click interval keeps the next press separate from this one.
        QTest::qWait(QApplication::doubleClickInterval() + 10);
    }
    ASSERT_EQ(events.size(), 4u);
    // Right is button 2 and middle is 4. Only the start of the line is compared, since the
    // coordinates do not matter here.
    EXPECT_THAT(events[0], ::testing::StartsWith("MouseDown 3 2 0"));
    EXPECT_THAT(events[1], ::testing::StartsWith("MouseUp 3 2 0"));
    EXPECT_THAT(events[2], ::testing::StartsWith("MouseDown 3 4 0"));
    EXPECT_THAT(events[3], ::testing::StartsWith("MouseUp 3 4 0"));
}

}  // namespace
