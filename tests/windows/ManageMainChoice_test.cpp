/*
 * Simulates typing in the text box and mouse events on the ten Label2 labels, then checks which
 * stored entry starts or which error number is reported instead. Where a launch is expected, ten
 * recording programs are stored before start(), one folder per entry, and the working directory in
 * the record tells which of them ran. Where none is expected, those programs are left out and the
 * list of reported errors is the evidence. Entry 10 is reached through 0, both as a typed number
 * and as a label index.
 */
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LauncherFixture.h"
#include "platform/forms/LabelWidget.h"

namespace {

// The bytes run blue, green, red from the high end: 0x00C00000 is RGB(0, 0, 192), 0x00FFC080 is
// RGB(128, 192, 255) and 0x00FF0000 is RGB(0, 0, 255).
constexpr forms::OleColor kDesigned = 0x00C00000;
constexpr forms::OleColor kPressed = 0x00FFC080;
constexpr forms::OleColor kReleased = 0x00FF0000;

class ManageMainChoiceTest : public LauncherFixture {
protected:
    // Entry k starts the program in folder "entry k".
    void storeRecordingPrograms() {
        for (int entry = 1; entry <= 10; ++entry) {
            const std::string folder = "entry " + std::to_string(entry);
            // Each emplace destroys the handle before it, so only the one for entry 10 outlives
            // the loop.
            recorder.emplace(program(folder));
            storePath(entry, drive(folder, "x.exe"));
        }
    }

    // The entry whose program wrote the record.
    std::string startedEntry() {
        const std::string folder = takeRecord(*recorder).workingDirectory;
        // For a folder ending in "entry 10" the last blank is found and "10" returned. Searching
        // from the end keeps blanks earlier in the path out of it; with no blank the result is
        // empty and equals no expected entry.
        const std::size_t blank = folder.rfind(' ');
        return blank == std::string::npos ? "" : folder.substr(blank + 1);
    }

    // As a real mouse reports it: Qt 6.4's mouseDClick sends only the
    // double-click itself.
    void doubleClick(std::int16_t index) {
        QWidget* const label = window.Label2(index).qtWidget();
        QTest::mousePress(label, Qt::LeftButton);
        QTest::mouseRelease(label, Qt::LeftButton);
        QTest::mouseDClick(label, Qt::LeftButton);
        QTest::mouseRelease(label, Qt::LeftButton);
    }

    // The entries' programs share one record: any of them waits for it.
    std::optional<RecordingProgram> recorder;
};

TEST_F(ManageMainChoiceTest, EnterStartsTheEntryThatTheTextsLeadingNumberNames) {
    storeRecordingPrograms();
    start();
    struct Case {
        const char* text;
        const char* entry;
    };
    // Blanks are skipped even between digits ("1 0" is 10), reading stops at the first character
    // that cannot continue the number ("1,5" is 1), and halves round to the even neighbour: 2.5
    // gives 2, 3.5 gives 4, 0.5 gives 0. A zero, also from text without a number, means entry 10.
    const Case cases[] = {
        {"", "10"},   {"abc", "10"}, {"3", "3"},    {" 3", "3"},   {"3abc", "3"},
        {"&H3", "3"}, {"1,5", "1"},  {"2.5", "2"},  {"3.5", "4"},  {"0.5", "10"},
        {"0", "10"},  {"10", "10"},  {"1 0", "10"}, {"1E1", "10"}, {"10.5", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text '") + c.text + "'");
        enter(c.text);
        EXPECT_EQ(startedEntry(), c.entry);
        EXPECT_EQ(window.Text1.Text(), c.text);
    }
    // The boxes are not cleared between cases, so one check after the loop covers them all.
    EXPECT_EQ(reported(), std::vector<int>{});
}

TEST_F(ManageMainChoiceTest, EitherEnterKeyStartsTheEntryWhateverIsHeldWithIt) {
    storeRecordingPrograms();
    start();
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Qt reports the main key as Key_Return and the keypad's as Key_Enter, so both codes have to
    // be handled.
    const Case cases[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
        {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier},
        {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter("7", c.key, c.modifiers);
        EXPECT_EQ(startedEntry(), "7");
    }
    EXPECT_EQ(reported(), std::vector<int>{});
}

// The entries' programs are missing here: a launch would be reported.
TEST_F(ManageMainChoiceTest, NoOtherKeyStartsAnything) {
    start();
    QWidget* const box = window.Text1.qtWidget();
    QTest::keyClicks(box, QStringLiteral("3 "));
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_F2, Qt::Key_Down, Qt::Key_Backspace})
        QTest::keyClick(box, key);
    EXPECT_EQ(reported(), std::vector<int>{});
    // The box still holds a startable number, so this Return must fail with 76. That shows the
    // keys before it had something to start and that a launch would have been noticed.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(reported(), std::vector<int>{76});
}

TEST_F(ManageMainChoiceTest, ANumberOfNoEntryIsReportedAndStartsNothing) {
    start();
    struct Case {
        const char* text;
        int number;
    };
    // &HFFFF is read as a signed 16-bit value, -1, and so fails like "-1". 40000 exceeds the
    // 16-bit maximum of 32767 and fails earlier, with a number of its own.
    for (const Case& c :
         {Case{"11", 9}, Case{"12abc", 9}, Case{"-1", 9}, Case{"&HFFFF", 9}, Case{"40000", 6}}) {
        SCOPED_TRACE(c.text);
        dialogs.boxes.clear();
        enter(c.text);
        EXPECT_EQ(reported(), std::vector<int>{c.number});
        EXPECT_EQ(window.Text1.Text(), c.text);
        EXPECT_EQ(workingDirectory(), host("before"));
    }
}

TEST_F(ManageMainChoiceTest, ADoubleClickStartsTheEntryUnderTheLabelAndLeavesItPureBlue) {
    storeRecordingPrograms();
    start();
    for (std::int16_t index = 0; index <= 9; ++index) {
        SCOPED_TRACE(index);
        doubleClick(index);
        EXPECT_EQ(startedEntry(), std::to_string(index == 0 ? 10 : index));
        EXPECT_EQ(window.Label2(index).ForeColor(), kReleased);
    }
    EXPECT_EQ(reported(), std::vector<int>{});
}

// The entries' programs are missing here: a launch would be reported.
TEST_F(ManageMainChoiceTest, PressAndReleaseRecolourTheLabelWithAnyButtonAndStartNothing) {
    start();
    struct Case {
        const char* name;
        std::int16_t index;
        Qt::MouseButton button;
        bool released;
        forms::OleColor colour;
    };
    // Each case has its own label, so no colour is left over from the case before, and labels 5 to
    // 9 remain to show that only the pressed label changes.
    const Case cases[] = {
        {"left pressed", 1, Qt::LeftButton, false, kPressed},
        {"left clicked", 2, Qt::LeftButton, true, kReleased},
        {"right pressed", 3, Qt::RightButton, false, kPressed},
        {"right clicked", 4, Qt::RightButton, true, kReleased},
        {"middle clicked", 0, Qt::MiddleButton, true, kReleased},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* const label = window.Label2(c.index).qtWidget();
        QTest::mousePress(label, c.button);
        if (c.released)
            QTest::mouseRelease(label, c.button);
        EXPECT_EQ(window.Label2(c.index).ForeColor(), c.colour);
    }
    for (const std::int16_t untouched : {5, 6, 7, 8, 9}) {
        SCOPED_TRACE(untouched);
        EXPECT_EQ(window.Label2(untouched).ForeColor(), kDesigned);
    }
    EXPECT_EQ(reported(), std::vector<int>{});
}

}  // namespace
