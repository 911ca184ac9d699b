/*
 * Drives the path editor that btnSetup opens and follows each change from the grid or the file
 * dialog into table path and on to the main window's labels. A caption typed into the grid reaches
 * the database when its row is left, while a file confirmed through bGetPath is written at once.
 * The labels follow only when bOK reloads them; closing the editor by its frame keeps the stored
 * edit but leaves the labels alone. Both windows are shared instances, so every test unloads them,
 * and checks of stored data query the file itself instead of the editor.
 */
#include "windows/Setup.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DesignedPlace.h"
#include "LauncherFixture.h"
#include "platform/engine/Recordset.h"
#include "platform/forms/Column.h"
#include "platform/forms/ColumnCollection.h"
#include "platform/forms/DBGridWidget.h"
#include "platform/forms/FontMapping.h"
#include "platform/forms/GridModel.h"
#include "platform/forms/LabelWidget.h"
#include "platform/forms/Screen.h"
#include "platform/forms/SetWindowPos.h"
#include "store/CMyDB.h"
#include "store/PathManage.h"
#include "support/FormsApplication.h"
#include "support/PlacedExecutable.h"
#include "support/RecordingDialogs.h"
#include "support/ShownWindows.h"
#include "support/SqliteFile.h"
#include "support/TypedKeys.h"
#include "windows/ManageMain.h"

using forms::RGB;
using ::testing::HasSubstr;
using TypedKeys::press;
using TypedKeys::type;

namespace {

// Each row of a table of cases is shown and named by its name.
template <class Case>
requires requires(const Case& row) {
    row.name;
}
// GoogleTest finds this by argument-dependent lookup and prints the name where it would otherwise
// dump a parameter's bytes. The requires clause keeps it away from types without a name.
void PrintTo(const Case& row, std::ostream* out) {
    *out << row.name;
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique
// within a suite, so the parameter names below have neither blanks nor punctuation.
const auto byName = [](const auto& testCase) { return std::string(testCase.param.name); };

void click(const forms::CommandButton& button) {
    QTest::mouseClick(button.qtWidget(), Qt::LeftButton);
}

// The main window started as the program starts it, with its database of
// ten default entries beside a placed executable, and the editor opened from
// it with btnSetup.
class SetupTest : public ::testing::Test {
protected:
    void TearDown() override {
        editor.Unload();
        mainWindow.Unload();
        // The override is global state. Left in place, the 12 twips of a SetGrid case would
        // distort the sizes in later tests.
        forms::Screen::placeTwipsPerPixelForTesting(std::nullopt);
    }

    void startMain() {
        mainWindow.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow.window()));
    }
    void openEditor() {
        QTest::mouseClick(mainWindow.btnSetup.qtWidget(), Qt::LeftButton);
        ASSERT_TRUE(editor.isLoaded());
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.window()));
    }
    void start() {
        startMain();
        openEditor();
    }
    // The database as the main window's start leaves it, without the window.
    static void prepareDatabase() {
        // Enough for tests that only Load() the editor and call it directly, where the main window
        // has no part.
        CMyDB db;
        db.MakeDB();
        PathManage::InitPath();
    }

    forms::DBGridWidget* grid() const { return editor.DBGrid1.qtWidget(); }
    forms::GridModel& model() const { return *static_cast<forms::GridModel*>(grid()->model()); }
    // What the grid displays, which can differ from the file while an edit is pending; compare
    // stored().
    QString shown(int row, int column) const {
        return model().data(model().index(row, column), Qt::DisplayRole).toString();
    }
    void goTo(int row, int column) const { grid()->setCurrentIndex(model().index(row, column)); }
    // Counts from 0: the first row, rowid 1, is position 0.
    std::int32_t position() const { return editor.dbPath.Recordset()->AbsolutePosition(); }
    // Queries the file, so an edit still pending in the grid is not seen. "<no row>" keeps a
    // missing row apart from an empty value.
    std::string stored(const std::string& field, int rowid) const {
        const auto rows = SqliteFile::query(
            executable.databaseFile(),
            "SELECT " + field + " FROM path WHERE rowid = " + std::to_string(rowid));
        return rows.empty() ? "<no row>" : rows[0][0];
    }
    SqliteFile::Rows storedRows() const {
        return SqliteFile::query(executable.databaseFile(),
                                 "SELECT pno, pname, pval FROM path ORDER BY rowid");
    }

    forms::Application& application = formsApplication();
    PlacedExecutable executable;
    ManageMain& mainWindow = ManageMain::instance();
    ::Setup& editor = ::Setup::instance();
};

TEST_F(SetupTest, TheWindowIsAsDesignedAndStaysOutOfTheTopmostBand) {
    start();
    EXPECT_EQ(editor.Caption(), " 메뉴 설정 및 경로설정");
    EXPECT_EQ(editor.BackColor(), RGB(128, 128, 255));
    EXPECT_EQ(editor.ScaleWidth(), 7590);
    EXPECT_EQ(editor.ScaleHeight(), 4260);
    // The main window stays in the topmost band while the editor opens outside it.
    EXPECT_FALSE(forms::isInTopmostBand(editor.hWnd()));
    EXPECT_TRUE(forms::isInTopmostBand(mainWindow.hWnd()));

    const forms::Font window{"굴림체", 9.75f, false, false, 129};
    const forms::Font heading{"굴림체", 11.25f, false, false, 129};
    const struct {
        const char* name;
        const forms::Control& control;
        QWidget* widget;
        forms::Place place;
        std::int16_t tabIndex;
        forms::Font font;
    } controls[] = {
        {"DBGrid1", editor.DBGrid1, grid(), {120, 480, 7335, 3125}, 0, window},
        {"Label1", editor.Label1, editor.Label1.qtWidget(), {2520, 120, 1800, 255}, 1, heading},
        {"bGetPath",
         editor.bGetPath,
         editor.bGetPath.qtWidget(),
         {120, 3720, 1095, 375},
         2,
         window},
        {"bOK", editor.bOK, editor.bOK.qtWidget(), {1240, 3720, 1095, 375}, 3, window},
        {"Label2", editor.Label2, editor.Label2.qtWidget(), {405, 120, 1920, 255}, 4, heading},
        {"dbPath", editor.dbPath, editor.dbPath.qtWidget(), {5400, 3600, 2055, 375}, 0, window},
    };
    for (const auto& row : controls) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(placedAsDesigned(row.control, row.place, row.tabIndex));
        EXPECT_EQ(row.widget->font(), forms::FontMapping::toQFont(row.font));
    }
    // The header is a widget of its own inside the grid, so its font is checked separately.
    EXPECT_EQ(grid()->horizontalHeader()->font(), forms::FontMapping::toQFont(window));

    const struct {
        const char* name;
        const forms::Label& label;
        std::string caption;
        Qt::Alignment alignment;
    } headings[] = {{"Label1", editor.Label1, "  경 로 선 택", Qt::AlignLeft},
                    {"Label2", editor.Label2, "이름변경", Qt::AlignHCenter}};
    for (const auto& row : headings) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.label.Caption(), row.caption);
        EXPECT_EQ(row.label.BackColor(), RGB(255, 192, 128));
        EXPECT_EQ(row.label.ForeColor(), RGB(0, 128, 128));
        EXPECT_TRUE(row.label.qtWidget()->opaque());
        EXPECT_EQ(row.label.qtWidget()->alignment(), row.alignment);
    }
    EXPECT_EQ(editor.bGetPath.Caption(), "경로선택");
    EXPECT_EQ(editor.bOK.Caption(), "작업종료");
    EXPECT_EQ(editor.dbPath.Caption(), "dbPath");
    EXPECT_EQ(editor.FDlg.Filter(), "Applications (*.exe)|*.exe");
    EXPECT_FALSE(editor.FDlg.CancelError());
    EXPECT_EQ(editor.FDlg.MaxFileSize(), 260);
}

TEST_F(SetupTest, TheFocusStartsInTheGridAndTabRunsThroughTheTwoButtons) {
    start();
    EXPECT_EQ(QApplication::focusWidget(), grid());
    // Tab leaves the grid at once and does not step through its cells. The casts give the three
    // widget types a common one, which the braced list needs.
    for (QWidget* next :
         {static_cast<QWidget*>(editor.bGetPath.qtWidget()),
          static_cast<QWidget*>(editor.bOK.qtWidget()), static_cast<QWidget*>(grid())}) {
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}

TEST_F(SetupTest, LoadCentresTheOuterFrameOnTheScreen) {
    prepareDatabase();
    editor.Load();
    // Worked out in double and rounded to float once, since rounding at each step could give
    // another last digit. Height and Width here are those of the outer frame.
    const float expectedTop = static_cast<float>(
        static_cast<double>(forms::Screen::Height()) * 0.5 - editor.Height() * 0.5);
    const float expectedLeft = static_cast<float>(
        static_cast<double>(forms::Screen::Width()) * 0.5 - editor.Width() * 0.5);
    EXPECT_EQ(editor.Top(), inWholePixels(expectedTop, forms::Screen::TwipsPerPixelY()));
    EXPECT_EQ(editor.Left(), inWholePixels(expectedLeft, forms::Screen::TwipsPerPixelX()));
}

struct Rebuild {
    const char* name;
    int columnsBefore;
    float twipsPerPixel;
};

class SetGrid : public SetupTest, public ::testing::WithParamInterface<Rebuild> {};

TEST_P(SetGrid, EndsWithTheCaptionAndPathColumnsAtTheirPixelWidths) {
    // Must precede Load, so that the editor is laid out and its columns are sized with the same
    // factor.
    forms::Screen::placeTwipsPerPixelForTesting(GetParam().twipsPerPixel);
    prepareDatabase();
    editor.Load();
    forms::ColumnCollection& columns = editor.DBGrid1.Columns();
    // Removing index 0 moves the others down, so this empties the collection whatever Load put
    // there. The loop after it then gives setGrid() none, exactly two or too many columns to begin
    // with.
    while (columns.Count() > 0)
        columns.Remove(0);
    for (int i = 0; i < GetParam().columnsBefore; ++i)
        columns.Add(i).setCaption("Column" + std::to_string(i));

    editor.setGrid();

    ASSERT_EQ(columns.Count(), 2);
    const struct {
        const char* dataField;
        const char* caption;
        int pixels;
    } expected[] = {{"pname", "프로그램", 140}, {"pval", "실행경로", 328}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(expected[i].dataField);
        const forms::Column& column = columns.Item(i);
        EXPECT_EQ(column.DataField(), expected[i].dataField);
        EXPECT_EQ(column.Caption(), expected[i].caption);
        // Width is in twips and grows with the factor, while the pixel width stays fixed: 140
        // pixels are 2100 twips at 15 and 1680 at 12.
        EXPECT_FLOAT_EQ(column.Width(), GetParam().twipsPerPixel * expected[i].pixels);
        EXPECT_TRUE(column.Visible());
        EXPECT_EQ(grid()->columnWidth(i), expected[i].pixels);
        EXPECT_FALSE(grid()->isColumnHidden(i));
    }
    // The first and last rows show that the rebuilt columns are still bound to their fields.
    EXPECT_EQ(shown(0, 0), QStringLiteral("사이보스플러스"));
    EXPECT_EQ(shown(9, 1),
              QStringLiteral("C:\\Program Files\\SK Communications\\NATEON\\BIN\\NateOn.exe"));
}

INSTANTIATE_TEST_SUITE_P(
    Columns, SetGrid,
    ::testing::Values(Rebuild{"NoneAt15", 0, 15.0f}, Rebuild{"TwoAt15", 2, 15.0f},
                      Rebuild{"FiveAt15", 5, 15.0f}, Rebuild{"NoneAt12", 0, 12.0f},
                      Rebuild{"TwoAt12", 2, 12.0f}, Rebuild{"FiveAt12", 5, 12.0f}),
    byName);

struct TypedCaption {
    const char* name;
    QString text;
    bool stored;
};

class CaptionTyped : public SetupTest, public ::testing::WithParamInterface<TypedCaption> {};

TEST_P(CaptionTyped, IsStoredWhenTheRowIsLeftOrRefusedLeavingTheStoredOne) {
    RecordingDialogs dialogs;
    start();
    // Goes into the first row's caption, because the editor opens with the focus in the grid and
    // that cell current.
    type(GetParam().text);
    EXPECT_EQ(stored("pname", 1), "사이보스플러스") << "stored before the row was left";

    press(Qt::Key_Down);
    QCoreApplication::processEvents();  // a refusal shows in the turn after

    // The move to the next row takes place even when the caption is refused.
    EXPECT_EQ(position(), 1);
    if (GetParam().stored) {
        EXPECT_EQ(stored("pname", 1), GetParam().text.toStdString());
        EXPECT_TRUE(dialogs.boxes.empty());
    } else {
        EXPECT_EQ(stored("pname", 1), "사이보스플러스");
        EXPECT_EQ(shown(0, 0), QStringLiteral("사이보스플러스"));
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_THAT(dialogs.boxes[0].prompt, HasSubstr("3163"));
        EXPECT_THAT(dialogs.boxes[0].prompt, HasSubstr("pname"));
    }
    EXPECT_EQ(stored("pval", 1), "C:\\Daishin\\STARTER\\ncStarter.exe");
}

// The limit counts characters, not bytes: twenty Hangul syllables take 60 bytes in UTF-8 and are
// stored, while 21 plain letters are refused.
INSTANTIATE_TEST_SUITE_P(
    Captions, CaptionTyped,
    ::testing::Values(TypedCaption{"Hangul", QStringLiteral("워드"), true},
                      TypedCaption{"TwentyCharacters", QString(20, QChar(u'가')), true},
                      TypedCaption{"TwentyOneCharacters", QString(21, QLatin1Char('a')), false}),
    byName);

TEST_F(SetupTest, NoRowIsAddedBelowTheLastNorDeleted) {
    start();
    const SqliteFile::Rows before = storedRows();
    // Down and PageDown from the last row are the keys that would reach a row for new entries if
    // the grid offered one.
    goTo(9, 0);
    press(Qt::Key_Down);
    press(Qt::Key_PageDown);
    grid()->selectRow(9);
    press(Qt::Key_Delete);
    goTo(4, 1);
    grid()->selectRow(4);
    press(Qt::Key_Delete);
    // Leaves the row, which is what writes a pending change, so that anything Delete had begun
    // would be in the file before the comparison.
    press(Qt::Key_Up);

    EXPECT_EQ(model().rowCount(), 10);
    EXPECT_EQ(storedRows(), before);
}

TEST_F(SetupTest, GetPathOnAnEmptyTableShowsTheInformationBoxAndNoDialog) {
    RecordingDialogs dialogs;
    startMain();
    // The rows go after the main window's start, which fills the table, and before the editor
    // opens, so that its recordset is empty from the beginning.
    SqliteFile::exec(executable.databaseFile(), "DELETE FROM path");
    openEditor();

    click(editor.bGetPath);

    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].prompt, "작업할 경로를 선택하지 않았습니다.");
    EXPECT_EQ(dialogs.boxes[0].style, 64);
    EXPECT_EQ(dialogs.boxes[0].title, "Lanternhold");
    EXPECT_TRUE(dialogs.opened.empty());
    EXPECT_TRUE(storedRows().empty());
}

TEST_F(SetupTest, AConfirmedFileIsStoredAsItsFullDrivePathInTheCurrentRow) {
    RecordingDialogs dialogs;
    start();
    press(Qt::Key_Down);
    // The dialog answers with a host path with forward slashes; what gets stored is the
    // drive-letter form with backslashes.
    const std::string picked = executable.folder().host("tools/new app.exe");
    dialogs.answers = {picked};

    click(editor.bGetPath);

    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_EQ(dialogs.opened[0].filters,
              (std::vector<forms::FileFilter>{{"Applications (*.exe)", "*.exe"}}));
    EXPECT_EQ(dialogs.opened[0].initialHostPath, "");
    EXPECT_EQ(stored("pval", 2), executable.folder().drive("tools\\new app.exe"));
    EXPECT_EQ(stored("pname", 2), "대신홈트레이딩");
    EXPECT_EQ(stored("pval", 1), "C:\\Daishin\\STARTER\\ncStarter.exe");
    EXPECT_EQ(position(), 1);
    // The file is already written, but the grid's display is checked only after a turn of the
    // event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(1, 1), QString::fromStdString(executable.folder().drive("tools\\new app.exe")));
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(SetupTest, ACancelWritesNothingAlsoWhileAnEarlierFileIsOffered) {
    RecordingDialogs dialogs;
    start();
    const std::string earlier = executable.folder().host("earlier.exe");
    // The first answer confirms a file and the second, nullopt, cancels.
    dialogs.answers = {earlier, std::nullopt};
    click(editor.bGetPath);
    // Moves to the second row, so that storing the still remembered earlier.exe despite the cancel
    // would alter a row that never had it.
    goTo(1, 1);
    ASSERT_EQ(position(), 1);
    // Taken after the first file was stored, so only what the cancelled dialog might write can
    // make a difference.
    const SqliteFile::Rows before = storedRows();

    click(editor.bGetPath);

    ASSERT_EQ(dialogs.opened.size(), 2u);
    EXPECT_EQ(dialogs.opened[1].initialHostPath, earlier);
    EXPECT_EQ(storedRows(), before);
    EXPECT_EQ(editor.FDlg.FileName(), executable.folder().drive("earlier.exe"));
    EXPECT_TRUE(dialogs.boxes.empty());
}

struct PickedPath {
    const char* name;
    std::size_t length;  // of the drive-letter path
    bool stored;
};

class PickedPathLength : public SetupTest, public ::testing::WithParamInterface<PickedPath> {};

TEST_P(PickedPathLength, AsLongAsTheFieldIsStoredLongerIsReportedAndTheOldPathStays) {
    RecordingDialogs dialogs;
    start();
    // The added 1 is the backslash between folder and file name.
    const std::size_t folderLength = executable.folder().drive().size() + 1;
    // The lengths are unsigned, and a folder that is too long would make the subtraction below
    // wrap round to a huge count.
    ASSERT_LT(folderLength + 5, GetParam().length);
    // With a folder length of 31 and a target of 80, this makes 45 letters and ".exe", and 31 + 49
    // is 80.
    const std::string name = std::string(GetParam().length - folderLength - 4, 'p') + ".exe";
    dialogs.answers = {executable.folder().host(name)};

    click(editor.bGetPath);

    const std::string path = stored("pval", 1);
    if (GetParam().stored) {
        EXPECT_EQ(path, executable.folder().drive(name));
        EXPECT_EQ(path.size(), GetParam().length);
        EXPECT_TRUE(dialogs.boxes.empty());
    } else {
        EXPECT_EQ(path, "C:\\Daishin\\STARTER\\ncStarter.exe");
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_THAT(dialogs.boxes[0].prompt, HasSubstr("3163"));
        EXPECT_THAT(dialogs.boxes[0].prompt, HasSubstr("pval"));
        EXPECT_EQ(dialogs.boxes[0].title, "Lanternhold");
    }
    // The current row stays the same whether the path was stored or refused.
    EXPECT_EQ(position(), 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, PickedPathLength,
                         ::testing::Values(PickedPath{"Eighty", 80, true},
                                           PickedPath{"EightyOne", 81, false}),
                         byName);

struct Closing {
    const char* name;
    // Receives the open editor and closes it in one of the two ways a user has.
    std::function<void(::Setup&)> close;
    bool reloadsCaptions;
};

class ClosedEditor : public SetupTest, public ::testing::WithParamInterface<Closing> {};

TEST_P(ClosedEditor, IsUnloadedShowsTheCaptionsOnlyAfterBOkAndLoadsAfreshWhenOpenedAgain) {
    start();
    const float centredLeft = editor.Left();
    const float centredTop = editor.Top();
    type(QStringLiteral("워드"));
    press(Qt::Key_Down);
    ASSERT_EQ(stored("pname", 1), "워드");
    // Moves the editor off centre, so that finding it centred after reopening proves that Load ran
    // again.
    editor.setLeft(0);
    editor.setTop(0);

    GetParam().close(editor);

    EXPECT_FALSE(editor.isLoaded());
    // The edit is in the database either way; only bOK carries it to the label.
    EXPECT_EQ(mainWindow.Label2(1).Caption(),
              GetParam().reloadsCaptions ? "1. 워드" : "1. 사이보스플러스");
    EXPECT_EQ(mainWindow.Label2(0).Caption(), "0. 네이트온메신저");

    openEditor();
    EXPECT_EQ(editor.Left(), centredLeft);
    EXPECT_EQ(editor.Top(), centredTop);
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(editor.DBGrid1.Columns().Count(), 2);
    // Holds for both ways of closing, because the caption was stored when its row was left.
    EXPECT_EQ(shown(0, 0), QStringLiteral("워드"));
}

INSTANTIATE_TEST_SUITE_P(
    Closes, ClosedEditor,
    ::testing::Values(Closing{"ThroughBOk", [](::Setup& window) { click(window.bOK); }, true},
                      Closing{"ThroughTheFrame", [](::Setup& window) { window.window()->close(); },
                              false}),
    byName);

TEST_F(SetupTest, ASecondBtnSetupBringsTheOpenEditorForwardWithoutLoadingItAgain) {
    start();
    // Leaves the editor at row 2, column 1, away from where a load would put it, so that any
    // reload would show.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    editor.setLeft(0);
    editor.setTop(0);
    // Refreshing the data control would replace this recordset, so finding the same one afterwards
    // shows that no load took place.
    const auto rows = editor.dbPath.Recordset();
    mainWindow.SetFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow.window()));
    // Created after both windows are up, so it counts only windows shown from here on.
    ShownWindows shown;

    openEditor();

    EXPECT_EQ(shown.count(), 0);
    EXPECT_EQ(editor.dbPath.Recordset(), rows) << "Load refreshed the data control";
    EXPECT_EQ(editor.Left(), 0);
    EXPECT_EQ(editor.Top(), 0);
    EXPECT_EQ(position(), 2);
    EXPECT_EQ(grid()->currentIndex(), model().index(2, 1));
    EXPECT_EQ(QApplication::focusWidget(), grid());
}

TEST_F(SetupTest, ComingBackFromTheEditorPutsTheFocusIntoText1) {
    startMain();
    mainWindow.Text1.setText("3");
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(mainWindow.btnSetup.qtWidget()));
    // Opens the editor by keyboard, so that the focus is on btnSetup when the main window is left.
    press(Qt::Key_Space);
    ASSERT_TRUE(editor.isLoaded());
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.window()));

    const struct {
        const char* name;
        // The first way goes back with the editor still open. The second brings that editor
        // forward and closes it with bOK before returning.
        std::function<void()> leave;
    } ways[] = {{"EditorOpen", [] {}}, {"AfterBOk", [&] {
                                            openEditor();
                                            click(editor.bOK);
                                        }}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        way.leave();
        mainWindow.SetFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow.window()));
        EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(mainWindow.Text1.qtWidget()));
        EXPECT_EQ(mainWindow.Text1.Text(), "3");
        // Takes the focus off Text1 again, so the next way back starts from btnSetup and has
        // something to change.
        mainWindow.btnSetup.qtWidget()->setFocus();
    }
}

TEST_F(SetupTest, BOkAfterTheMainWindowClosedUnloadsTheEditorAndLeavesTheMainWindowClosed) {
    start();
    type(QStringLiteral("워드"));
    press(Qt::Key_Down);
    // The editor outlives the main window here. Reloading the captions afterwards must not load
    // the closed window again just to reach its labels.
    mainWindow.window()->close();
    ASSERT_FALSE(mainWindow.isLoaded());
    ASSERT_TRUE(editor.isLoaded());

    click(editor.bOK);

    EXPECT_FALSE(editor.isLoaded());
    EXPECT_FALSE(mainWindow.isLoaded());
    EXPECT_FALSE(forms::Form::anyLoaded());
    // MenuName is indexed by entry number, so element 1 belongs to rowid 1.
    EXPECT_EQ(PathManage::MenuName[1], "워드") << "the captions are reloaded all the same";
}

TEST_F(SetupTest, BOkWithoutAnEditShowsTheCaptionsAsStoredWhenItReadsThem) {
    start();
    // Changes row 10 behind the open editor's back: bOK has to read the table again and cannot
    // rely on what the editor loaded.
    SqliteFile::exec(executable.databaseFile(),
                     "UPDATE path SET pname = 'elsewhere' WHERE rowid = 10");
    click(editor.bOK);
    EXPECT_FALSE(editor.isLoaded());
    EXPECT_EQ(mainWindow.Label2(0).Caption(), "0. elsewhere");
}

// Without the database file, Load ends at its Refresh and leaves the editor
// unloaded; bOK ends at its Refresh and leaves the editor open and the
// captions as they were.
TEST_F(SetupTest, AMissingDatabaseFileIsReportedAndLeavesTheEditorWhereItStopped) {
    RecordingDialogs dialogs;
    startMain();
    const std::string file = executable.databaseFile();
    const std::string away = file + ".away";
    // Renaming keeps the contents, so the same database can be put back for the second half.
    std::filesystem::rename(file, away);
    click(mainWindow.btnSetup);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_THAT(dialogs.boxes[0].prompt, HasSubstr("3024"));
    EXPECT_FALSE(editor.isLoaded());

    std::filesystem::rename(away, file);
    openEditor();
    type(QStringLiteral("워드"));
    // Stores the caption while the file is still in place. The label keeping its old text at the
    // end then shows that bOK stopped before it reloaded the captions.
    press(Qt::Key_Down);
    std::filesystem::rename(file, away);
    click(editor.bOK);
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_THAT(dialogs.boxes[1].prompt, HasSubstr("3024"));
    EXPECT_TRUE(editor.isLoaded());
    EXPECT_EQ(mainWindow.Label2(1).Caption(), "1. 사이보스플러스");
}

// The grid's own connection stays open on a large table while a launch from
// the main window and another program read and write the same file.
class EditorOnALargeTable : public LauncherFixture {
protected:
    // Unloads the editor first, while the fixture's database still exists, and then lets the base
    // class finish.
    void TearDown() override {
        ::Setup::instance().Unload();
        LauncherFixture::TearDown();
    }
};

TEST_F(EditorOnALargeTable, LaunchesAndOtherWritersGoOn) {
    // Adds rows 11 to 100000 to the ten default entries, which makes exactly 100000.
    SqliteFile::exec(executable.databaseFile(),
                     "WITH RECURSIVE n(i) AS (SELECT 11 UNION ALL SELECT i + 1 FROM n "
                     "WHERE i < 100000) INSERT INTO path SELECT i, 'p' || i, "
                     "'C:\\p' || i || '.exe' FROM n");
    const RecordingProgram started = program("tools");
    storePath(1, drive("tools", "x.exe"));
    start();
    QTest::mouseClick(window.btnSetup.qtWidget(), Qt::LeftButton);
    ::Setup& editor = ::Setup::instance();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.window()));
    const auto& model = *static_cast<forms::GridModel*>(editor.DBGrid1.qtWidget()->model());
    ASSERT_EQ(model.rowCount(), 100000);

    window.SetFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.window()));
    enter("1");
    EXPECT_EQ(takeRecord(started).workingDirectory, host("tools"));

    // Writes through a second connection. SQLite would refuse this if the grid held a read lock on
    // the file, as a query left unfinished does.
    SqliteFile::exec(executable.databaseFile(),
                     "UPDATE path SET pname = 'elsewhere' WHERE rowid = 100000");
    QCoreApplication::processEvents();
    // Rowid 100000 is model row 99999. The new text shows that the grid does not go on displaying
    // an old copy of a row changed elsewhere.
    EXPECT_EQ(model.data(model.index(99999, 0), Qt::DisplayRole).toString(),
              QStringLiteral("elsewhere"));
    EXPECT_TRUE(dialogs.boxes.empty());
}

}  // namespace
