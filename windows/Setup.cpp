/*
 * Edits table path in a grid and brings the result back to the launcher. The data control dbPath
 * holds the recordset that the grid shows, and its current row is the one bGetPath_Click changes,
 * so choosing a row in the grid decides which program gets the new path. Form_Load opens the
 * recordset before setGrid binds the columns. bOK_Click reloads the shared PathManage::MenuName,
 * from which the main window draws its labels and takes its search text.
 */
#include "Setup.h"

#include <cstdint>
#include <string>
#include <utility>

#include "ManageMain.h"
#include "platform/engine/Field.h"
#include "platform/engine/Recordset.h"
#include "platform/forms/Column.h"
#include "platform/forms/ColumnCollection.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Screen.h"
#include "store/CMyDB.h"
#include "store/PathManage.h"

using forms::RGB;

namespace {

constexpr std::int16_t kKorean = 129;
constexpr std::int16_t kInformation = 64;

const forms::Font kWindowFont{"굴림체", 9.75f, false, false, kKorean};

// The two headings above the grid share their colours and font.
forms::LabelDesign heading(const forms::Place& place, std::int16_t tabIndex, std::string caption,
                           forms::Alignment alignment) {
    return {.place = place,
            .tabIndex = tabIndex,
            .caption = std::move(caption),
            .foreColor = RGB(0, 128, 128),
            .backColor = RGB(255, 192, 128),
            .alignment = alignment,
            .font = {"굴림체", 11.25f, false, false, kKorean}};
}

struct BoundColumn {
    const char* dataField;
    const char* caption;
    float pixels;
};

constexpr BoundColumn kBoundColumns[] = {{"pname", "프로그램", 140}, {"pval", "실행경로", 328}};

// Both halves and their difference in double precision, rounded once to
// single; a window larger than the screen gets a negative place.
float centred(float screen, float window) {
    // A screen of 28800 and a window of 7710 twips give 14400 - 3855 = 10545.
    return static_cast<float>(static_cast<double>(screen) * 0.5 -
                              static_cast<double>(window) * 0.5);
}

}  // namespace

Setup& Setup::instance() {
    static Setup window;
    return window;
}

Setup::Setup() : Form("Setup") {
    bGetPath.Click = [this] { bGetPath_Click(); };
    bOK.Click = [this] { bOK_Click(); };
}

void Setup::layout() {
    applyDesign({.caption = " 메뉴 설정 및 경로설정",
                 .clientWidth = 7590,
                 .clientHeight = 4260,
                 .backColor = RGB(128, 128, 255),
                 .font = kWindowFont});
    // The grid binds to a data control that exists already.
    dbPath.create(*this,
                  {.place = {5400, 3600, 2055, 375}, .caption = "dbPath", .font = kWindowFont});
    DBGrid1.create(*this, {.place = {120, 480, 7335, 3125},
                           .tabIndex = 0,
                           .font = kWindowFont,
                           .dataSource = &dbPath});
    // The design's two unbound columns, which setGrid replaces.
    for (std::int32_t i = 0; i <= 1; ++i)
        DBGrid1.Columns().Add(i);
    Label1.create(
        *this, heading({2520, 120, 1800, 255}, 1, "  경 로 선 택", forms::Alignment::LeftJustify));
    bGetPath.create(*this, {.place = {120, 3720, 1095, 375},
                            .tabIndex = 2,
                            .caption = "경로선택",
                            .font = kWindowFont});
    bOK.create(*this, {.place = {1240, 3720, 1095, 375},
                       .tabIndex = 3,
                       .caption = "작업종료",
                       .font = kWindowFont});
    Label2.create(*this, heading({405, 120, 1920, 255}, 4, "이름변경", forms::Alignment::Center));
    FDlg.create(*this,
                {.filter = "Applications (*.exe)|*.exe", .cancelError = false, .maxFileSize = 260});
}

void Setup::Form_Load() {
    setTop(centred(forms::Screen::Height(), Height()));
    setLeft(centred(forms::Screen::Width(), Width()));
    const CMyDB db;
    // The database name and the record source must both be set before Refresh, which opens the
    // recordset from them.
    dbPath.setDatabaseName(db.GetDBName());
    dbPath.setRecordSource("path");
    dbPath.Refresh();
    setGrid();
}

void Setup::setGrid() {
    // The count is taken once, before the removals shrink it. Index 0 is removed each time because
    // the remaining columns move down; counting the index up would skip every other column. An
    // empty grid gives -1 and no pass.
    const std::int32_t last = DBGrid1.Columns().Count() - 1;
    for (std::int32_t i = 0; i <= last; ++i)
        DBGrid1.Columns().Remove(0);
    for (std::int32_t i = 0; i <= 1; ++i)
        DBGrid1.Columns().Add(i);
    for (std::int32_t i = 0; i <= 1; ++i) {
        const BoundColumn& bound = kBoundColumns[i];
        forms::Column& column = DBGrid1.Columns().Item(i);
        column.setDataField(bound.dataField);
        column.setCaption(bound.caption);
        // Widths are kept in pixels and set in twips: at 15 twips per pixel, 140 and 328 become
        // 2100 and 4920, together 7020 of the grid's 7335.
        column.setWidth(forms::Screen::TwipsPerPixelX() * bound.pixels);
        column.setVisible(true);
    }
}

void Setup::bGetPath_Click() {
    const auto rs = dbPath.Recordset();
    // A negative position means that there is no current row, as in an empty table, and Edit would
    // have nothing to work on.
    if (rs->AbsolutePosition() < 0) {
        forms::MsgBox("작업할 경로를 선택하지 않았습니다.", kInformation, "Lanternhold");
        return;
    }
    // With cancelError off, cancelling raises no error and is seen only in this result; the row
    // then stays as it was.
    if (!FDlg.ShowOpen())
        return;
    const std::string fileName = FDlg.FileName();
    if (fileName.empty())
        return;
    // Edit opens the current row for change, SetValue alters only that pending copy, and Update
    // stores it. The caption in pname stays, so the menu entry keeps its name and starts another
    // program.
    rs->Edit();
    rs->Fields("pval").SetValue(fileName);
    rs->Update(engine::dbUpdateRegular);
}

void Setup::bOK_Click() {
    dbPath.Refresh();
    // This must run before dispTitle, which shows what MenuName holds. It is needed even with the
    // main window closed to labels: after a renaming, the old caption would no longer find its
    // row.
    PathManage::LoadMenu();
    // A main window that the user closed stays closed: showing the captions
    // would load it again, unseen, and keep the program running.
    if (ManageMain::instance().isLoaded())
        ManageMain::instance().dispTitle();
    Hide();
    Unload();
}
