#pragma once

#include <cstdint>
#include <string>

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/LabelArray.h"
#include "platform/forms/TextBox.h"

// The launcher's main window and its start-up form.
//
// How it flows: the platform loads the window when the program starts. Load
// puts it into the topmost band, places it low on the screen (on common
// screens partly beyond the left edge), has the store make the database file
// and its tables, add the missing default entries and load the first ten
// captions into PathManage::MenuName, and writes them into the labels with
// dispTitle: label k shows entry k, label 0 entry 10. The platform then shows
// the window and raises Activate, which puts the focus into Text1, as it does
// whenever the user comes back from another of the program's windows.
// Choosing an entry: Enter in Text1 (the text stays) takes the text's leading
// number, a double-click on label k the number k; runMenu makes 0 entry 10
// and passes that entry's caption to runProgram, which finds the caption's
// first row in table path, makes the folder of its stored path the current
// drive and directory and starts the file name after the last backslash from
// there. Pressing and releasing a label recolours it as feedback. Errors go to
// the platform's report, and the window waits for the next event.
// btnSetup opens the editor window Setup modeless, or brings it forward when
// it is open; the editor's bOK has dispTitle show the reloaded captions.
class ManageMain : public forms::Form {
public:
    // The one window, created at first use.
    static ManageMain& instance();

    // Label k becomes "k. " and the caption of entry k, label 0 that of entry
    // 10; all ten, 1 to 9 and then 0, at every call.
    void dispTitle();

    forms::Label Label1{"Label1"};
    forms::LabelArray Label2{"Label2"};
    forms::Label Label3{"Label3"};
    forms::TextBox Text1{"Text1"};
    forms::CommandButton btnSetup{"btnSetup"};

private:
    ManageMain();

    void layout() override;
    void Form_Load() override;
    void Form_Activate() override;

    void Label2_DblClick(std::int16_t& Index);
    void Label2_MouseDown(std::int16_t& Index, std::int16_t& Button, std::int16_t& Shift, float& X,
                          float& Y);
    void Label2_MouseUp(std::int16_t& Index, std::int16_t& Button, std::int16_t& Shift, float& X,
                        float& Y);
    void Text1_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);
    void btnSetup_Click();

    // Starts the entry of that number; 0 becomes 10 in the caller's variable,
    // and any other number outside 1 to 10 raises 9 before anything opens.
    void runMenu(std::int16_t& number);
    // Starts the program of the first row with that caption from the folder
    // of its path; no such row starts nothing and is no error.
    void runProgram(const std::string& caption);
};
