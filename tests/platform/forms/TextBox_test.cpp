/*
 * Types into the probe form's text box with simulated keys and checks what its KeyDown handler
 * receives and what text remains. The handler set in SetUp records each key code with its shift
 * state, and sets the code to 0 for the one key a test names as consumed.
 */
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "ProbeForm.h"
#include "support/FormsApplication.h"

namespace {

class TextBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.Text1.KeyDown = [this](std::int16_t& KeyCode, std::int16_t& Shift) {
            keys.emplace_back(KeyCode, Shift);
            // The code comes by reference, so writing 0 to it tells the box to drop the key.
            if (KeyCode == consumed)
                KeyCode = 0;
        };
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.window()));
        // The button comes first in tab order, so the box has to be given the focus.
        form.Text1.SetFocus();
    }
    void TearDown() override { form.Unload(); }

    forms::Application& application = formsApplication();
    ProbeForm form;
    std::vector<std::pair<std::int16_t, std::int16_t>> keys;
    // No key in these tests has the code -1, so nothing is consumed unless a test sets this.
    std::int16_t consumed = -1;
};

TEST_F(TextBoxTest, KeyDownGivesThePlatformsKeyCodeAndShiftState) {
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::int16_t code;
        std::int16_t shift;
    };
    // The shift state adds 1 for Shift, 2 for Ctrl and 4 for Alt, so Shift with Ctrl gives 3. The
    // keypad adds nothing to it, but turns the digit's code 51 into 99.
    const Key table[] = {
        {"Enter", Qt::Key_Return, {}, 13, 0},
        {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier, 13, 1},
        {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, 13, 2},
        {"Alt+Enter", Qt::Key_Return, Qt::AltModifier, 13, 4},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 13, 0},
        {"Shift+Ctrl+keypad Enter", Qt::Key_Enter,
         Qt::KeypadModifier | Qt::ShiftModifier | Qt::ControlModifier, 13, 3},
        {"letter", Qt::Key_Q, {}, 81, 0},
        {"digit", Qt::Key_3, {}, 51, 0},
        {"keypad digit", Qt::Key_3, Qt::KeypadModifier, 99, 0},
        {"function key", Qt::Key_F2, {}, 113, 0},
        {"Escape", Qt::Key_Escape, {}, 27, 0},
    };
    for (const Key& row : table) {
        SCOPED_TRACE(row.name);
        keys.clear();
        QTest::keyClick(form.Text1.qtWidget(), row.key, row.modifiers);
        // Held modifier keys come first, as from a keyboard.
        ASSERT_FALSE(keys.empty());
        EXPECT_EQ(keys.back().first, row.code);
        EXPECT_EQ(keys.back().second, row.shift);
    }
}

TEST_F(TextBoxTest, EnterLeavesTheTextAsItIs) {
    form.Text1.setText("");
    QTest::keyClicks(form.Text1.qtWidget(), QStringLiteral("3"));
    QTest::keyClick(form.Text1.qtWidget(), Qt::Key_Return);
    QTest::keyClick(form.Text1.qtWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form.Text1.Text(), "3");
    // The digit and both Enter keys reached the handler, though only the digit changed the text.
    EXPECT_EQ(keys.size(), 3u);
}

TEST_F(TextBoxTest, AHandlerThatClearsTheKeyCodeKeepsTheKeyFromTheBox) {
    form.Text1.setText("");
    // Key codes ignore the case of a letter, so the typed x arrives as the code of capital X.
    consumed = 'X';
    QTest::keyClicks(form.Text1.qtWidget(), QStringLiteral("axb"));
    EXPECT_EQ(form.Text1.Text(), "ab");
}

TEST_F(TextBoxTest, TheTextHasNoLengthLimit) {
    // The length is above 32767, the default maximum of a QLineEdit.
    const std::string longText(40000, '7');
    form.Text1.setText(longText);
    EXPECT_EQ(form.Text1.Text(), longText);
}

}  // namespace
