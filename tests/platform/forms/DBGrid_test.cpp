/*
 * Drives a data-bound grid with real key presses and mouse clicks over a SQLite file in a
 * temporary folder. The data control opens the table, the grid's model reads rows from its
 * recordset, and edits travel back the same way when a cell or row is left. Results are checked in
 * four places: the file, the model, the recordset's position and the recorded message boxes. The
 * form has to be loaded and refreshed before the columns are built, because a column's field name
 * is checked against the open recordset. Work that waits for the event loop is let through with
 * processEvents before it is checked.
 */
#include "platform/forms/DBGrid.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "GridForm.h"
#include "PathTable.h"
#include "platform/engine/EngineError.h"
#include "platform/engine/Recordset.h"
#include "platform/forms/DBGridWidget.h"
#include "platform/forms/DataControlWidget.h"
#include "platform/forms/GridModel.h"
#include "platform/forms/Screen.h"
#include "support/FormsApplication.h"
#include "support/Raises.h"
#include "support/RecordingDialogs.h"
#include "support/SqliteFile.h"
#include "support/TempFolder.h"
#include "support/TypedKeys.h"

namespace {

using TypedKeys::press;
using TypedKeys::type;

// Grid rows count from 0 and rowids from 1, so a test that edits grid row 1 looks up rowid 2 in
// the file.
const PathTable::Rows kMenu = {{"메모장", "C:\\windows\\notepad.exe"},
                               {"계산기", "C:\\calc.exe"},
                               {"그림판", "C:\\paint.exe"}};

// What the editor window does with its grid after each Refresh.
void setGrid(forms::DBGrid& grid) {
    // Taken once, before the loop, because Count shrinks with each removal. Five columns give last
    // = 4 and five removals of column 0; no columns give -1 and the loop is skipped.
    const std::int32_t last = grid.Columns().Count() - 1;
    for (std::int32_t i = 0; i <= last; ++i)
        grid.Columns().Remove(0);
    for (std::int32_t i = 0; i <= 1; ++i)
        grid.Columns().Add(i);
    grid.Columns().Item(0).setDataField("pname");
    grid.Columns().Item(0).setCaption("프로그램");
    // Column widths are set in twips: at 15 twips per pixel this is 2100, which is shown as 140
    // pixels.
    grid.Columns().Item(0).setWidth(forms::Screen::TwipsPerPixelX() * 140.0f);
    grid.Columns().Item(0).setVisible(true);
    grid.Columns().Item(1).setDataField("pval");
    grid.Columns().Item(1).setCaption("실행경로");
    grid.Columns().Item(1).setWidth(forms::Screen::TwipsPerPixelX() * 328.0f);
    grid.Columns().Item(1).setVisible(true);
}

// A form holding a data control and its grid between two buttons, bound to a
// menu table in a temporary folder.
class GridTest : public ::testing::Test {
protected:
    // The scale is set through a static function and outlives the form, so it is put back here to
    // keep one test's scale out of the next.
    void TearDown() override {
        form.Unload();
        forms::Screen::placeTwipsPerPixelForTesting(std::nullopt);
    }

    // The form's loading: bind and refresh.
    void load(const PathTable::Rows& rows = kMenu) {
        // A test that needs another table creates the file before calling this, and that file is
        // then kept and rows is ignored.
        if (!std::filesystem::exists(file))
            PathTable::create(file, rows);
        form.Load();
        form.dbPath.setDatabaseName(folder.drive("menu.mdb"));
        form.dbPath.setRecordSource("path");
        form.dbPath.Refresh();
    }
    // Then the columns, and the form shown with the focus in the grid.
    void show() {
        setGrid(form.DBGrid1);
        form.Show();
        // Key presses and focus need an active window. A failed ASSERT returns from this helper
        // alone, so the calling test still goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.window()));
        grid()->setFocus();
        ASSERT_TRUE(grid()->hasFocus());
    }
    void open(const PathTable::Rows& rows = kMenu) {
        load(rows);
        show();
    }

    forms::DBGridWidget* grid() const { return form.DBGrid1.qtWidget(); }
    // The cast is unchecked and holds as long as the grid's model is a GridModel itself, with no
    // proxy model in between.
    forms::GridModel& model() const { return *static_cast<forms::GridModel*>(grid()->model()); }
    QString shown(int row, int column) const {
        return model().data(model().index(row, column), Qt::DisplayRole).toString();
    }
    // Text in the vertical header marks the current record; the other rows have an empty header.
    QString selector(int row) const {
        return model().headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
    }
    std::int32_t position() const { return form.dbPath.Recordset()->AbsolutePosition(); }
    // Asks the file rather than the model, so an edit still open in a cell does not show up here.
    std::string stored(const char* field, int rowid) const {
        return PathTable::stored(file, field, rowid);
    }
    QToolButton* navigator(const char* button) const {
        return form.dbPath.qtWidget()->findChild<QToolButton*>(QLatin1String(button));
    }

    void goTo(int row, int column) { grid()->setCurrentIndex(model().index(row, column)); }
    // Selects the cell's text in a newly opened editor, then replaces it.
    void retype(int row, int column, const QString& text) {
        goTo(row, column);
        type(text);
        QCoreApplication::processEvents();
    }

    forms::Application& application = formsApplication();
    TempFolder folder;
    const std::string file = folder.host("menu.mdb");
    // Declared before form and therefore destroyed after it, so it is still there while the form
    // goes down.
    RecordingDialogs dialogs;
    GridForm form;
};

// One starting state for the rebuild: how many columns the grid has before setGrid runs, and the
// scale in force.
struct Rebuild {
    const char* name;
    int columnsBefore;
    float twipsPerPixel;
};

void PrintTo(const Rebuild& rebuild, std::ostream* out) {
    *out << rebuild.name;
}

class GridColumnRebuild : public GridTest, public ::testing::WithParamInterface<Rebuild> {};

TEST_P(GridColumnRebuild, EndsWithTheTwoBoundColumnsAtTheirPixelWidths) {
    // Placed before load so that the form is loaded and its columns are built under the same
    // scale.
    forms::Screen::placeTwipsPerPixelForTesting(GetParam().twipsPerPixel);
    load();
    // These columns are leftovers that setGrid, called from show, has to clear away. Had one
    // survived, the count of 2 below would fail.
    for (int i = 0; i < GetParam().columnsBefore; ++i)
        form.DBGrid1.Columns().Add(i).setCaption("Column" + std::to_string(i));
    show();

    ASSERT_EQ(form.DBGrid1.Columns().Count(), 2);
    const struct {
        const char* dataField;
        const char* caption;
        int pixels;
    } expected[] = {{"pname", "프로그램", 140}, {"pval", "실행경로", 328}};
    for (int column = 0; column < 2; ++column) {
        SCOPED_TRACE(expected[column].dataField);
        const forms::Column& shownColumn = form.DBGrid1.Columns().Item(column);
        EXPECT_EQ(shownColumn.DataField(), expected[column].dataField);
        EXPECT_EQ(model().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                  QString::fromUtf8(expected[column].caption));
        // The twips follow the scale while the pixels do not: column 1 is 4920 twips at 15 per
        // pixel and 3936 at 12, and both come to 328 pixels.
        EXPECT_FLOAT_EQ(shownColumn.Width(), GetParam().twipsPerPixel * expected[column].pixels);
        EXPECT_EQ(grid()->columnWidth(column), expected[column].pixels);
        EXPECT_FALSE(grid()->isColumnHidden(column));
    }
    EXPECT_EQ(shown(0, 0), QStringLiteral("메모장"));
    EXPECT_EQ(shown(2, 1), QStringLiteral("C:\\paint.exe"));
}

INSTANTIATE_TEST_SUITE_P(Columns, GridColumnRebuild,
                         ::testing::Values(Rebuild{"NoneAt15", 0, 15.0f},
                                           Rebuild{"TwoAt15", 2, 15.0f},
                                           Rebuild{"FiveAt15", 5, 15.0f},
                                           Rebuild{"TwoAt12", 2, 12.0f}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(GridTest, HiddenColumnIsShownAgainAtItsWidth) {
    open();
    form.DBGrid1.Columns().Item(1).setVisible(false);
    EXPECT_TRUE(grid()->isColumnHidden(1));
    form.DBGrid1.Columns().Item(1).setVisible(true);
    EXPECT_FALSE(grid()->isColumnHidden(1));
    // The width was set before the column was hidden and is not set again, so hiding must not lose
    // it.
    EXPECT_EQ(grid()->columnWidth(1), 328);
}

TEST_F(GridTest, BadColumnSettingsRaiseNamingTheGrid) {
    open();
    // With columns 0 and 1 in place, Remove(2) is one too far. Add takes an index equal to the
    // count, as setGrid relies on when it appends, so the first bad index for it is 3.
    const struct {
        const char* name;
        std::function<void()> setting;
        int number;
    } cases[] = {
        {"RemoveBeyondTheLast", [&] { form.DBGrid1.Columns().Remove(2); },
         runtime::kSubscriptOutOfRange},
        {"AddBeyondTheEnd", [&] { form.DBGrid1.Columns().Add(3); }, runtime::kSubscriptOutOfRange},
        {"ItemBelowZero", [&] { form.DBGrid1.Columns().Item(-1); }, runtime::kSubscriptOutOfRange},
        {"UnknownField", [&] { form.DBGrid1.Columns().Item(0).setDataField("pnam"); },
         engine::kItemNotFound},
        {"NegativeWidth", [&] { form.DBGrid1.Columns().Item(0).setWidth(-1.0f); }, 380},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_TRUE(raises(each.number, each.setting, {"DBGrid1"}));
    }
    // The refused calls must leave the grid as it was, including the field of column 0, which two
    // of the cases tried to change.
    EXPECT_EQ(form.DBGrid1.Columns().Count(), 2);
    EXPECT_EQ(form.DBGrid1.Columns().Item(0).DataField(), "pname");
}

// The grid accepts a field name exactly when the recordset finds it: letter
// case folds in ASCII only.
TEST_F(GridTest, DataFieldIsMatchedAsTheRecordsetMatchesIt) {
    SqliteFile::exec(file,
                     "CREATE TABLE path (pno Integer, pname TEXT(20), pval TEXT(80), größe TEXT);"
                     "INSERT INTO path VALUES (1, '메모장', 'C:\\notepad.exe', 'klein')");
    open();
    forms::Column& column = form.DBGrid1.Columns().Item(0);
    const struct {
        const char* name;
        const char* dataField;
        int number;         // 0: accepted
        const char* shown;  // by the column afterwards
    } cases[] = {
        {"SameName", "größe", 0, "klein"},
        {"NonAsciiCaseDoesNotFold", "grÖße", engine::kItemNotFound, "klein"},
        {"AsciiCaseFolds", "PNAME", 0, "메모장"},
        {"AsciiCaseInANonAsciiName", "GRößE", 0, "klein"},
        {"NonAsciiCaseAloneDoesNotFold", "GRÖßE", engine::kItemNotFound, "klein"},
    };
    // The cases run in order on one column, and a refused name leaves the earlier field bound.
    // That is why the second case still shows "klein", and why the last one does after "GRößE" was
    // accepted: its ASCII letters fold, while ö and ß match as written.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        if (each.number == 0)
            column.setDataField(each.dataField);
        else
            EXPECT_TRUE(raises(each.number, [&] { column.setDataField(each.dataField); },
                               {"DBGrid1", each.dataField}));
        QCoreApplication::processEvents();
        EXPECT_EQ(shown(0, 0).toStdString(), each.shown);
    }
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(GridTest, CellsAndHeaderUseTheMappedKoreanFont) {
    open();
    for (QWidget* part :
         {static_cast<QWidget*>(grid()), static_cast<QWidget*>(grid()->horizontalHeader())}) {
        // QFontInfo gives the family really in use after font matching, so a missing font would
        // show here; the point size is the one asked for.
        const QFontInfo font(part->font());
        EXPECT_EQ(font.family(), QStringLiteral("NanumGothicCoding"));
        EXPECT_DOUBLE_EQ(part->font().pointSizeF(), 9.75);
    }
}

TEST_F(GridTest, TypedTextIsStoredWhenTheRowIsLeft) {
    open();
    retype(0, 0, QStringLiteral("워드"));
    EXPECT_EQ(stored("pname", 1), "메모장") << "stored before the cell was left";

    // Moving down leaves the row, and that is what stores the edit. Until then the file keeps the
    // old text.
    press(Qt::Key_Down);

    EXPECT_EQ(stored("pname", 1), "워드");
    EXPECT_EQ(stored("pval", 1), "C:\\windows\\notepad.exe");
    EXPECT_EQ(shown(0, 0), QStringLiteral("워드"));
    EXPECT_EQ(position(), 1);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(GridTest, EmptiedCellStoresEmptyTextNotNull) {
    open();
    goTo(1, 1);
    press(Qt::Key_F2);
    press(Qt::Key_Backspace);  // the editor opens with its text selected
    press(Qt::Key_Up);

    // Asking IS NULL separately tells an empty text from a null, which could look alike in a
    // result made of strings.
    const auto row = SqliteFile::query(file, "SELECT pval IS NULL, pval FROM path WHERE rowid = 2");
    EXPECT_EQ(row, (SqliteFile::Rows{{"0", ""}}));
}

TEST_F(GridTest, CellLeftUnchangedIsNotWritten) {
    SqliteFile::exec(file,
                     "CREATE TABLE path (pno Integer, pname TEXT(20), pval TEXT(80));"
                     "INSERT INTO path VALUES (1, 'no path', NULL)");
    open();
    goTo(0, 1);
    press(Qt::Key_F2);
    press(Qt::Key_Return);
    QCoreApplication::processEvents();

    // The cell was opened and closed without typing. Writing the editor's text back would have
    // replaced the null, so "1" shows that nothing was written.
    EXPECT_EQ(SqliteFile::query(file, "SELECT pval IS NULL FROM path"), (SqliteFile::Rows{{"1"}}));
}

// One text for one column, with stored telling whether the field should take it.
struct Width {
    const char* name;
    int column;
    QString text;
    bool stored;
};

void PrintTo(const Width& width, std::ostream* out) {
    *out << width.name;
}

class GridWidth : public GridTest, public ::testing::WithParamInterface<Width> {};

TEST_P(GridWidth, TextWithinTheFieldIsStoredLongerIsRefusedAndTheStoredValueStays) {
    open();
    const char* field = GetParam().column == 0 ? "pname" : "pval";
    // Grid row 1 is rowid 2. Its value is kept to check that a refusal changes neither the file
    // nor the cell.
    const std::string storedBefore = stored(field, 2);
    const auto commit = [](const QString& text) {
        type(text);
        press(Qt::Key_Return);
        // Return stores the cell from the event loop; a refusal shows in the turn after.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    goTo(1, GetParam().column);
    commit(GetParam().text);

    if (GetParam().stored) {
        EXPECT_EQ(stored(field, 2), GetParam().text.toStdString());
        EXPECT_TRUE(dialogs.boxes.empty());
    } else {
        EXPECT_EQ(stored(field, 2), storedBefore);
        EXPECT_EQ(shown(1, GetParam().column), QString::fromStdString(storedBefore));
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_NE(dialogs.boxes[0].prompt.find("3163"), std::string::npos)
            << dialogs.boxes[0].prompt;
        EXPECT_NE(dialogs.boxes[0].prompt.find(field), std::string::npos)
            << dialogs.boxes[0].prompt;
        EXPECT_FALSE(form.dbPath.Recordset()->isEditing());
        // A valid text typed straight after the refusal has to go in without a second message,
        // which the box count at the end confirms.
        commit(QStringLiteral("ok"));
        EXPECT_EQ(stored(field, 2), "ok") << "the refused edit left nothing pending";
    }
    EXPECT_EQ(position(), 1);
    EXPECT_EQ(dialogs.boxes.size(), GetParam().stored ? 0u : 1u);
}

// Each field is tried at its limit and one beyond, 20 and 21 or 80 and 81. The 20 Hangul syllables
// take 60 bytes in UTF-8 and still fit, so the limit counts characters, not bytes.
INSTANTIATE_TEST_SUITE_P(
    Fields, GridWidth,
    ::testing::Values(Width{"Caption20", 0, QString(20, QChar(u'가')), true},
                      Width{"Caption21", 0, QString(21, QLatin1Char('a')), false},
                      Width{"Path80", 1, QString(80, QLatin1Char('p')), true},
                      Width{"Path81", 1, QString(81, QLatin1Char('p')), false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(GridTest, NoRowIsAddedBelowTheLast) {
    open();
    goTo(2, 0);
    // Already on the last row, so neither this key nor Page Down has anywhere to go. The typing
    // that follows must land in row 2 rather than in a new row.
    press(Qt::Key_Down);
    press(Qt::Key_PageDown);
    type(QStringLiteral("x"));
    press(Qt::Key_Return);
    QCoreApplication::processEvents();  // Return stores the cell from the event loop
    press(Qt::Key_Down);

    EXPECT_EQ(model().rowCount(), 3);
    EXPECT_EQ(position(), 2);
    EXPECT_EQ(SqliteFile::query(file, "SELECT count(*) FROM path"), (SqliteFile::Rows{{"3"}}));
    EXPECT_EQ(stored("pname", 3), "x") << "the last row itself stays editable";
}

TEST_F(GridTest, DeleteDeletesNothing) {
    open();
    grid()->selectRow(1);
    press(Qt::Key_Delete);
    // On X11 the key also carries the DEL character as its text.
    QKeyEvent withText(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
    QApplication::sendEvent(grid(), &withText);
    // Leaving the row would store a pending edit, so a Delete key that had opened or emptied a
    // cell would show up in the file below.
    press(Qt::Key_Down);

    EXPECT_EQ(model().rowCount(), 3);
    EXPECT_EQ(SqliteFile::query(file, "SELECT pname, pval FROM path ORDER BY rowid"),
              (SqliteFile::Rows{{"메모장", "C:\\windows\\notepad.exe"},
                                {"계산기", "C:\\calc.exe"},
                                {"그림판", "C:\\paint.exe"}}));
}

TEST_F(GridTest, ArrowsMoveBetweenCellsAndStopAtTheEdges) {
    open();
    // Each step starts from the cell where the one before it ended, beginning at row 0, column 0,
    // so the order matters.
    const struct {
        const char* name;
        Qt::Key key;
        int row;
        int column;
    } steps[] = {{"LeftInFirstColumn", Qt::Key_Left, 0, 0},
                 {"Right", Qt::Key_Right, 0, 1},
                 {"RightInLastColumn", Qt::Key_Right, 0, 1},
                 {"Down", Qt::Key_Down, 1, 1},
                 {"Left", Qt::Key_Left, 1, 0},
                 {"LeftAgain", Qt::Key_Left, 1, 0},
                 {"Up", Qt::Key_Up, 0, 0},
                 {"UpInFirstRow", Qt::Key_Up, 0, 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        press(step.key);
        EXPECT_EQ(grid()->currentIndex().row(), step.row);
        EXPECT_EQ(grid()->currentIndex().column(), step.column);
        EXPECT_EQ(position(), step.row);
    }
}

TEST_F(GridTest, NavigatorAndGridMoveOneCurrentRow) {
    open();
    const auto navigate = [&](const char* button) {
        QTest::mouseClick(navigator(button), Qt::LeftButton);
    };
    // The cell's rectangle is in viewport coordinates, so the click goes to the viewport and not
    // to the grid around it.
    const auto clickRow = [&](int row) {
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          grid()->visualRect(model().index(row, 1)).center());
    };
    // A walk through one shared position, with each step continuing from the last. Rebuilding the
    // columns must leave the current row at 2, even though the columns are all removed on the way.
    const struct {
        const char* name;
        std::function<void()> move;
        int row;
    } steps[] = {{"NavigatorNext", [&] { navigate("next"); }, 1},
                 {"NavigatorLast", [&] { navigate("last"); }, 2},
                 {"ColumnsRebuilt", [&] { setGrid(form.DBGrid1); }, 2},
                 {"GridClick", [&] { clickRow(0); }, 0},
                 {"GridArrow", [&] { press(Qt::Key_Down); }, 1},
                 {"NavigatorNextAfterGrid", [&] { navigate("next"); }, 2},
                 {"NavigatorFirst", [&] { navigate("first"); }, 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.move();
        EXPECT_EQ(position(), step.row);
        EXPECT_EQ(grid()->currentIndex().row(), step.row);
        // Exactly one row may carry the record mark, so the other two are checked to be empty as
        // well.
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(selector(row).isEmpty(), row != step.row) << "record selector of " << row;
    }
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(GridTest, TabAndShiftTabLeaveTheGridAlsoFromAnOpenCell) {
    open();
    press(Qt::Key_Tab);
    EXPECT_TRUE(form.after.qtWidget()->hasFocus());

    grid()->setFocus();
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(form.before.qtWidget()->hasFocus());

    grid()->setFocus();
    // Tab from an open editor has to store the text and leave the grid in one press, without
    // moving the current cell to the next column.
    type(QStringLiteral("탭"));
    press(Qt::Key_Tab);
    EXPECT_TRUE(form.after.qtWidget()->hasFocus());
    EXPECT_EQ(stored("pname", 1), "탭");
    EXPECT_EQ(grid()->currentIndex(), model().index(0, 0));
}

TEST_F(GridTest, EmptyTableShowsTheHeaderAlone) {
    open({});
    EXPECT_EQ(model().rowCount(), 0);
    EXPECT_EQ(grid()->horizontalHeader()->count(), 2);
    EXPECT_FALSE(grid()->horizontalHeader()->isHidden());
    EXPECT_EQ(position(), -1);

    // With no current row there is nothing to edit, so typing must neither raise a message nor
    // create a row.
    type(QStringLiteral("x"));
    press(Qt::Key_Down);
    EXPECT_EQ(model().rowCount(), 0);
    EXPECT_EQ(SqliteFile::query(file, "SELECT count(*) FROM path"), (SqliteFile::Rows{{"0"}}));
}

TEST_F(GridTest, RefreshShowsTheReopenedTableOnItsFirstRow) {
    open();
    press(Qt::Key_Down);
    // Changed behind the open recordset while the grid stands on row 1, so that Refresh has both a
    // new value to fetch and a position to reset.
    SqliteFile::exec(file, "UPDATE path SET pname = 'new' WHERE rowid = 1");

    form.dbPath.Refresh();

    EXPECT_EQ(position(), 0);
    EXPECT_EQ(grid()->currentIndex().row(), 0);
    EXPECT_EQ(shown(0, 0), QStringLiteral("new"));
    EXPECT_FALSE(selector(0).isEmpty());
}

// Fills the table's root page with bytes that are no page, and counts the
// file changed, as another writer would, so that the next read meets it.
void damageTable(const std::string& file) {
    const auto pageSize = std::stoll(SqliteFile::query(file, "PRAGMA page_size")[0][0]);
    const auto rootPage = std::stoll(
        SqliteFile::query(file, "SELECT rootpage FROM sqlite_master WHERE name = 'path'")[0][0]);
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    // SQLite numbers pages from 1, so page 2 of a file with 4096-byte pages starts at byte 4096.
    bytes.seekp((rootPage - 1) * pageSize);
    bytes << std::string(static_cast<std::size_t>(pageSize), '\xff');
    unsigned char counter[4];
    // SQLite keeps its file change counter in the four bytes at offset 24, highest byte first. A
    // connection that sees a different counter drops its cached pages. Raising the last byte is
    // enough: even 255 wrapping to 0 is a difference.
    bytes.seekg(24);
    bytes.read(reinterpret_cast<char*>(counter), sizeof counter);
    ++counter[3];
    // The read moved the stream on by four bytes, so it has to go back before the counter is
    // overwritten.
    bytes.seekp(24);
    bytes.write(reinterpret_cast<const char*>(counter), sizeof counter);
    ASSERT_TRUE(bytes.good());
}

// Each paint reads the shown rows again, so the failure is met over and over.
class GridReadFailure : public GridTest {
public:
    // This and the next method are public so that the parameter list outside the class can take
    // their addresses.
    void damageTheTable() { damageTable(file); }
    void closeTheRecordset() { form.dbPath.Recordset()->Close(); }

protected:
    // Paints and reads every cell over a few turns of the event loop.
    void readAgainAndAgain() {
        // Three turns of six cells give 18 direct reads besides the paints. The events processed
        // at the end of each turn let a waiting report appear, so repeated reports would be
        // counted.
        for (int turn = 0; turn < 3; ++turn) {
            grid()->viewport()->repaint();
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 2; ++column)
                    EXPECT_EQ(shown(row, column).toStdString(), "") << row << ", " << column;
            }
            QCoreApplication::processEvents();
        }
    }
    // The count covers all boxes since the test began, so a later call passes the running total.
    // The error number is searched for with its quotes, which keeps it from matching inside a
    // longer number.
    void expectReports(std::size_t count, int number) {
        ASSERT_EQ(dialogs.boxes.size(), count);
        const RecordingDialogs::Box& box = dialogs.boxes.back();
        EXPECT_EQ(box.title, "Lanternhold");
        EXPECT_NE(box.prompt.find("'" + std::to_string(number) + "'"), std::string::npos)
            << box.prompt;
    }
};

struct ReadFailure {
    const char* name;
    // The step that breaks reading, kept as a member pointer because it needs the fixture's own
    // file and form.
    void (GridReadFailure::*cause)();
    int number;
};

void PrintTo(const ReadFailure& failure, std::ostream* out) {
    *out << failure.name;
}

class GridReadFailures : public GridReadFailure,
                         public ::testing::WithParamInterface<ReadFailure> {};

TEST_P(GridReadFailures, IsReportedOnceWithTheEnginesNumberAndShowsEmptyCells) {
    open();
    QCoreApplication::processEvents();
    // Proves that the cells could be read before the damage, so the empty cells afterwards come
    // from the cause under test.
    ASSERT_EQ(shown(0, 0), QStringLiteral("메모장"));

    (this->*GetParam().cause)();
    QCoreApplication::processEvents();
    readAgainAndAgain();

    expectReports(1, GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, GridReadFailures,
    ::testing::Values(ReadFailure{"DamagedTable", &GridReadFailure::damageTheTable,
                                  engine::kUnrecognizedFormat},
                      ReadFailure{"ClosedRecordset", &GridReadFailure::closeTheRecordset,
                                  engine::kObjectInvalid}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(GridReadFailure, RefreshEndsTheFailureAndALaterOneIsReportedAgain) {
    open();
    closeTheRecordset();
    QCoreApplication::processEvents();
    readAgainAndAgain();
    expectReports(1, engine::kObjectInvalid);

    // Opens a new recordset, which both brings the rows back and allows the next failure to be
    // reported.
    form.dbPath.Refresh();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(2, 1), QStringLiteral("C:\\paint.exe"));
    // Gives a late report one more turn to appear; the total must still be 1.
    QCoreApplication::processEvents();
    expectReports(1, engine::kObjectInvalid);

    closeTheRecordset();
    QCoreApplication::processEvents();
    readAgainAndAgain();
    expectReports(2, engine::kObjectInvalid);
}

TEST_F(GridTest, RowDeletedByAnotherConnectionShowsEmptyWithoutAReport) {
    open();
    // A row that has vanished is no read failure. It keeps its place in the grid as an empty row,
    // so the third entry is still found at row 2 and not at row 1.
    SqliteFile::exec(file, "DELETE FROM path WHERE rowid = 2");
    QCoreApplication::processEvents();
    grid()->viewport()->repaint();

    EXPECT_EQ(shown(0, 0), QStringLiteral("메모장"));
    EXPECT_EQ(shown(1, 0), QString());
    EXPECT_EQ(shown(1, 1), QString());
    EXPECT_EQ(shown(2, 1), QStringLiteral("C:\\paint.exe"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs.boxes.empty());
}

// 100 000 rows: opening reads only the rows on screen, and holds no lock that
// would keep another connection from writing.
TEST_F(GridTest, LargeTableReadsOnlyShownRowsAndLocksNothing) {
    PathTable::createNumbered(file, 100000);
    open();
    QCoreApplication::processEvents();
    ASSERT_EQ(model().rowCount(), 100000);
    // The lower bound shows that the counter works at all; without it a count stuck at 0 would
    // pass the check for few reads.
    EXPECT_GT(model().rowsRead(), 0);
    EXPECT_LT(model().rowsRead(), 200);

    SqliteFile::exec(file, "UPDATE path SET pname = 'elsewhere' WHERE rowid = 1");
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(0, 0), QStringLiteral("elsewhere"));

    navigator("last")->click();
    // Row 99999 is rowid 100000. Jumping there should cost about another screenful of rows, hence
    // the bound of 400 rather than one near the table's size.
    EXPECT_EQ(shown(99999, 0), QStringLiteral("p100000"));
    EXPECT_LT(model().rowsRead(), 400);
}

}  // namespace
