#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/DBGrid.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

// The menu editor: an ordinary window, not in the topmost band.
//
// How it flows: the main window's btnSetup shows it modeless, loading it
// first when needed. Load centres it on the screen, points dbPath at table
// path of the database file beside the executable, and gives DBGrid1 its two
// bound columns (setGrid). The grid and dbPath then store every edit made in
// a cell themselves; this window writes only the path that bGetPath takes
// from the open-file dialog into the current row. bOK reloads the captions
// into PathManage::MenuName, has the main window show them, and unloads the
// editor; closing it through its frame unloads it without reloading them.
class Setup : public forms::Form {
public:
    // The one window, created at first use.
    static Setup& instance();

    // Removes whatever columns DBGrid1 holds and adds the caption and path
    // columns, 140 and 328 pixels wide. Load runs it last.
    void setGrid();

    forms::DataControl dbPath{"dbPath"};
    forms::DBGrid DBGrid1{"DBGrid1"};
    forms::Label Label1{"Label1"};
    forms::CommandButton bGetPath{"bGetPath"};
    forms::CommandButton bOK{"bOK"};
    forms::Label Label2{"Label2"};
    forms::CommonDialog FDlg{"FDlg"};

private:
    Setup();

    void layout() override;
    void Form_Load() override;

    void bGetPath_Click();
    void bOK_Click();
};
