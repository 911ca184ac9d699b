#pragma once

#include <string>

#include "platform/forms/CommandButton.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/DBGrid.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Form.h"

// A form with a data control and its grid between two buttons in tab order,
// and an open-file dialog, laid out as the editor window lays out its own.
class GridForm : public forms::Form {
public:
    GridForm() : Form("GridForm") {}

    forms::CommandButton before{"before"};
    forms::DataControl dbPath{"dbPath"};
    forms::DBGrid DBGrid1{"DBGrid1"};
    forms::CommandButton after{"after"};
    forms::CommonDialog FDlg{"FDlg"};
    forms::CommonDialogDesign dialogDesign{.filter = "Applications (*.exe)|*.exe"};

protected:
    void layout() override {
        applyDesign({.caption = "Grid", .clientWidth = 7590, .clientHeight = 4260});
        before.create(*this, {.place = {120, 3720, 1095, 375}, .tabIndex = 0, .caption = "<"});
        dbPath.create(*this, {.place = {5400, 3600, 2055, 375}, .caption = "dbPath"});
        DBGrid1.create(*this, {.place = {120, 480, 7335, 3125},
                               .tabIndex = 1,
                               .font = {.Name = "굴림체", .Size = 9.75f, .Charset = 129},
                               .dataSource = &dbPath});
        after.create(*this, {.place = {1240, 3720, 1095, 375}, .tabIndex = 2, .caption = ">"});
        FDlg.create(*this, dialogDesign);
    }
};
