#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "ProbeForm.h"
#include "support/FormsApplication.h"

namespace {

// A focused button is clicked by Space and by either Enter key, as the
// platform's buttons are when the form has no default button.
TEST(CommandButton, TheFocusedButtonIsClickedBySpaceAndEnter) {
    forms::Application& application = formsApplication();
    (void)application;
    ProbeForm form;
    int clicks = 0;
    form.Command1.Click = [&] { ++clicks; };
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.window()));
    QPushButton* const button = form.Command1.qtWidget();
    button->setFocus();

    struct Press {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Press presses[] = {
        {"Space", Qt::Key_Space, {}},
        {"Enter", Qt::Key_Return, {}},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.name);
        const int before = clicks;
        QTest::keyClick(button, press.key, press.modifiers);
        EXPECT_EQ(clicks, before + 1);
    }

    form.Text1.SetFocus();
    QTest::keyClick(form.Text1.qtWidget(), Qt::Key_Return);
    EXPECT_EQ(clicks, 3) << "Enter in the text box is the text box's";
    form.Unload();
}

}  // namespace
