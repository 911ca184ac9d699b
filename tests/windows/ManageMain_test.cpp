/*
 * Checks the main window itself: the captions it reads from the database, its designed layout and
 * colours, focus, screen position, topmost state and a start that fails. The window is one shared
 * instance while the placed executable and its database are new for each test, so TearDown unloads
 * the window and the next load reads the new database. Tests of layout need only Load(); those
 * that depend on focus or activation go through start(), which shows the window and waits until it
 * is active.
 */
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DesignedPlace.h"
#include "platform/forms/FontMapping.h"
#include "platform/forms/LabelWidget.h"
#include "platform/forms/Screen.h"
#include "platform/forms/SetWindowPos.h"
#include "resources/Pictures.h"
#include "support/FormsApplication.h"
#include "support/PlacedExecutable.h"
#include "support/RecordingDialogs.h"
#include "support/ShownWindows.h"
#include "support/SqliteFile.h"
#include "windows/ManageMain.h"
#include "windows/Placement.h"
#include "windows/SetTopMost.h"

using forms::RGB;
using ::testing::HasSubstr;

namespace {

// Another of the program's windows, to come back from.
class OtherWindow : public forms::Form {
public:
    OtherWindow() : Form("OtherWindow") {}

protected:
    void layout() override { applyDesign({.clientWidth = 1500, .clientHeight = 1500}); }
};

class ManageMainTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so both windows are unloaded while the executable's
    // folder and database still exist. The shared window would otherwise stay loaded into the next
    // test.
    void TearDown() override {
        other.Unload();
        window.Unload();
    }

    void start() {
        window.Show();
        ASSERT_TRUE(window.isLoaded());
        // QApplication::focusWidget() finds a widget only in the active window, so the focus tests
        // depend on this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.window()));
    }

    // The captions of the first ten rows of table path, in table order.
    std::vector<std::string> storedCaptions() const {
        std::vector<std::string> captions;
        for (const auto& row : SqliteFile::query(executable.databaseFile(),
                                                 "SELECT pname FROM path ORDER BY rowid LIMIT 10"))
            captions.push_back(row[0]);
        return captions;
    }

    // Members are built in this order, and Qt needs its application object before any widget is
    // created.
    forms::Application& application = formsApplication();
    PlacedExecutable executable;
    ManageMain& window = ManageMain::instance();
    OtherWindow other;
};

TEST_F(ManageMainTest, AfterStartTheLabelsShowTheNumberedCaptionsWithEntryTenUnderZero) {
    start();
    const std::vector<std::string> captions = storedCaptions();
    ASSERT_EQ(captions.size(), 10u);
    for (std::int16_t k = 0; k <= 9; ++k) {
        SCOPED_TRACE(k);
        // The vector counts from 0 and entries from 1: label 1 shows captions[0], and label 0
        // shows entry 10, captions[9].
        const std::size_t entry = k == 0 ? 10 : k;
        EXPECT_EQ(window.Label2(k).Caption(), std::to_string(k) + ". " + captions[entry - 1]);
    }
}

TEST_F(ManageMainTest, LoadingAgainShowsTheCaptionsAsStoredThen) {
    start();
    window.Unload();
    // Row 10 belongs to label 0. The caption keeps the doubled ampersand as stored, while the
    // widget draws it as one, because a single ampersand in a caption marks an access key.
    SqliteFile::exec(executable.databaseFile(),
                     "UPDATE path SET pname = '새 && 이름' WHERE rowid = 10");
    start();
    EXPECT_EQ(window.Label2(0).Caption(), "0. 새 && 이름");
    EXPECT_EQ(window.Label2(0).qtWidget()->shownText().shown(), QStringLiteral("0. 새 & 이름"));
}

TEST_F(ManageMainTest, TheWindowIsAsDesigned) {
    window.Load();
    EXPECT_EQ(window.Caption(), "  시스템 통합관리");
    // Sizes are in twips. At 15 twips per pixel the client area is 473 by 304 pixels, which the
    // picture of 543 by 315 exceeds both ways.
    EXPECT_EQ(window.ScaleWidth(), 7095);
    EXPECT_EQ(window.ScaleHeight(), 4560);
    EXPECT_EQ(window.BackColor(), RGB(255, 224, 192));
    const QList<QSize> iconSizes = window.window()->windowIcon().availableSizes();
    EXPECT_TRUE(iconSizes.contains(QSize(32, 32)));
    EXPECT_TRUE(iconSizes.contains(QSize(16, 16)));

    // The picture, unscaled from the top-left, is larger than the client
    // area and cut at its edges: the back colour never shows.
    const QImage picture(QString::fromStdString(Pictures::background()));
    ASSERT_EQ(picture.size(), QSize(543, 315));
    const QImage shown = window.window()->grab().toImage();
    // Two opposite corners, then one point near the bottom edge and one near the right edge, where
    // a picture that was scaled or too small would give itself away.
    for (const QPoint at : {QPoint(0, 0), QPoint(shown.width() - 1, shown.height() - 1),
                            QPoint(5, 290), QPoint(470, 5)}) {
        SCOPED_TRACE(at.x());
        EXPECT_EQ(shown.pixelColor(at), picture.pixelColor(at));
    }
}

TEST_F(ManageMainTest, EveryControlIsWhereAndAsTheLayoutPlacesIt) {
    window.Load();
    const forms::Font gulim12BoldUnderlined{"굴림체", 12, true, true, 129};
    struct Row {
        std::string name;
        // A reference, because the row must look at the live control of the loaded window and not
        // at a copy.
        const forms::Control& control;
        QWidget* widget;
        forms::Place place;
        std::int16_t tabIndex;
        forms::Font font;
        // Empty for btnSetup, whose text colour is not checked. Elsewhere it is called in the
        // checking loop, which lets controls of different types share one table.
        std::function<forms::OleColor()> foreColor;
        forms::OleColor expectedFore;
    };
    std::vector<Row> table = {
        {"Label1",
         window.Label1,
         window.Label1.qtWidget(),
         {480, 330, 6090, 510},
         11,
         {"돋움체", 21.75f, true, false, 129},
         [&] { return window.Label1.ForeColor(); },
         RGB(0, 0, 64)},
        {"Label3",
         window.Label3,
         window.Label3.qtWidget(),
         {480, 3840, 1680, 390},
         4,
         {"굴림체", 14.25f, true, false, 129},
         [&] { return window.Label3.ForeColor(); },
         RGB(192, 64, 0)},
        {"Text1",
         window.Text1,
         window.Text1.qtWidget(),
         {2160, 3840, 795, 405},
         5,
         {"굴림체", 14.25f, false, false, 129},
         [&] { return window.Text1.ForeColor(); },
         RGB(0, 128, 0)},
        {"btnSetup",
         window.btnSetup,
         window.btnSetup.qtWidget(),
         {5640, 3840, 855, 375},
         13,
         {"굴림체", 12, false, false, 129},
         nullptr,
         0},
    };
    // Only what differs among the ten labels: width, font and colour are the same for all and are
    // filled in below. Labels 1 to 5 form the left column at 495, and 6 to 9 followed by 0 the
    // right one at 4320.
    struct CaptionRow {
        std::int16_t index;
        float left, top, height;
        std::int16_t tabIndex;
    };
    for (const CaptionRow& c :
         {CaptionRow{1, 495, 1125, 270, 0}, CaptionRow{2, 495, 1560, 255, 1},
          CaptionRow{3, 495, 2070, 270, 2}, CaptionRow{4, 495, 2550, 285, 3},
          CaptionRow{5, 495, 3000, 255, 7}, CaptionRow{6, 4320, 1080, 255, 8},
          CaptionRow{7, 4320, 1560, 255, 9}, CaptionRow{8, 4320, 2040, 255, 12},
          CaptionRow{9, 4320, 2520, 255, 10}, CaptionRow{0, 4320, 3000, 300, 6}}) {
        forms::Label& label = window.Label2(c.index);
        table.push_back({"Label2(" + std::to_string(c.index) + ")",
                         label,
                         label.qtWidget(),
                         {c.left, c.top, 2220, c.height},
                         c.tabIndex,
                         gulim12BoldUnderlined,
                         [&label] { return label.ForeColor(); },
                         RGB(0, 0, 192)});
    }

    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(placedAsDesigned(row.control, row.place, row.tabIndex));
        // The control keeps the designed font name while the widget carries the mapped font.
        // Comparing only the mapped fonts could miss a wrong name that maps to the same one.
        EXPECT_EQ(row.control.font().Name, row.font.Name);
        EXPECT_EQ(row.widget->font(), forms::FontMapping::toQFont(row.font));
        if (row.foreColor) {
            EXPECT_EQ(row.foreColor(), row.expectedFore);
        }
    }
}

TEST_F(ManageMainTest, TheLabelsBacksBordersAndAlignmentAreAsDesigned) {
    window.Load();
    struct Row {
        const char* name;
        const forms::Label& label;
        bool opaque;
        forms::OleColor back;
        bool bordered;
        Qt::Alignment alignment;
    };
    // Labels 0 and 5 stand in for the whole Label2 array. Their back colour is set although they
    // are not opaque, so the two properties are checked separately.
    const Row table[] = {
        {"Label1", window.Label1, true, RGB(192, 255, 192), true, Qt::AlignHCenter},
        {"Label3", window.Label3, true, RGB(192, 255, 192), true, Qt::AlignHCenter},
        {"Label2(0)", window.Label2(0), false, RGB(192, 192, 255), false, Qt::AlignLeft},
        {"Label2(5)", window.Label2(5), false, RGB(192, 192, 255), false, Qt::AlignLeft},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.label.BackColor(), row.back);
        EXPECT_EQ(row.label.qtWidget()->opaque(), row.opaque);
        EXPECT_EQ(row.label.qtWidget()->bordered(), row.bordered);
        EXPECT_EQ(row.label.qtWidget()->alignment(), row.alignment);
    }
    EXPECT_EQ(window.Label1.Caption(), "통   합   관   리");
    EXPECT_EQ(window.Label3.Caption(), "작업선택");
    EXPECT_EQ(window.btnSetup.Caption(), "설정");
    EXPECT_EQ(window.Text1.Text(), "");
}

TEST_F(ManageMainTest, TheFocusIsInText1AndOnlyText1AndBtnSetupTakeIt) {
    start();
    QWidget* const box = window.Text1.qtWidget();
    QWidget* const button = window.btnSetup.qtWidget();
    EXPECT_EQ(QApplication::focusWidget(), box);
    // Text1 has tab index 5 and btnSetup 13. The labels numbered between them are passed over, and
    // the next Tab wraps round to Text1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), button);
}

TEST_F(ManageMainTest, ComingBackFromAnotherWindowPutsTheFocusIntoText1) {
    start();
    window.Text1.setText("7");
    // Moves the focus off Text1 first; otherwise its being there after the return would prove
    // nothing.
    QTest::keyClick(window.Text1.qtWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.btnSetup.qtWidget());

    other.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(other.window()));
    window.SetFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.window()));
    EXPECT_EQ(QApplication::focusWidget(), window.Text1.qtWidget());
    EXPECT_EQ(window.Text1.Text(), "7");
}

TEST_F(ManageMainTest, LoadPlacesTheOuterFrameLowOnTheLeft) {
    window.Load();
    const float tppX = forms::Screen::TwipsPerPixelX();
    const float tppY = forms::Screen::TwipsPerPixelY();
    // The window can stand only on whole pixels, so the computed twips are brought to the pixel
    // grid before the comparison.
    EXPECT_EQ(window.Left(),
              inWholePixels(Placement::left(forms::Screen::Width(), window.Width()), tppX));
    EXPECT_EQ(window.Top(),
              inWholePixels(Placement::top(forms::Screen::Height(), window.Height()), tppY));
    // Part of the frame lies beyond the left edge on purpose: for a screen 28800 twips wide,
    // Placement_test expects -500.
    EXPECT_LT(window.Left(), 0);
}

TEST_F(ManageMainTest, TheWindowStaysInTheTopmostBandUntilSetTopMostGetsAnotherFlag) {
    start();
    EXPECT_TRUE(forms::isInTopmostBand(window.hWnd()));
    const QRect frame = window.window()->frameGeometry();
    struct Step {
        const char* name;
        std::int16_t flag;
        bool topmost;
    };
    // Of these flags only -1 puts the window into the band. A flag of 1 takes it out just as 0
    // does, so being nonzero is not enough. The frame and visibility must survive each change.
    for (const Step& step :
         {Step{"flag 0", 0, false}, Step{"true again", -1, true}, Step{"flag 1", 1, false}}) {
        SCOPED_TRACE(step.name);
        PathManage::SetTopMost(window.hWnd(), step.flag);
        EXPECT_EQ(forms::isInTopmostBand(window.hWnd()), step.topmost);
        EXPECT_EQ(window.window()->frameGeometry(), frame);
        EXPECT_TRUE(window.window()->isVisible());
    }
}

TEST_F(ManageMainTest, AStartWhoseDatabaseCannotBePreparedIsReportedBeforeAnyWindowShows) {
    // A directory under the database's name makes it impossible to create or open a file there,
    // which forces the start to fail.
    std::filesystem::create_directory(executable.databaseFile());
    // Both recorders must exist before run(), or the box and any window shown during the start
    // would go unrecorded.
    RecordingDialogs dialogs;
    ShownWindows shown;

    EXPECT_NE(application.run(window), 0);
    EXPECT_FALSE(window.isLoaded());
    EXPECT_EQ(shown.count(), 0);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].title, "Lanternhold");
    EXPECT_THAT(dialogs.boxes[0].prompt, HasSubstr("Lanternhold.mdb"));
}

}  // namespace
