/*
 * Checks a data control that opens a table and moves its current row with four buttons. The
 * fixture writes a file with three rows and loads the form but leaves the control unbound. Setting
 * the database name and record source opens nothing by itself; Refresh does that, and puts the
 * control on the first row if there is one. A successful Refresh replaces the recordset and closes
 * the earlier one, while a failed one raises and leaves the open recordset in use.
 */
#include "platform/forms/DataControl.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "GridForm.h"
#include "PathTable.h"
#include "platform/engine/EngineError.h"
#include "platform/engine/Recordset.h"
#include "platform/forms/DataControlWidget.h"
#include "support/FormsApplication.h"
#include "support/Raises.h"
#include "support/RecordingDialogs.h"
#include "support/SqliteFile.h"
#include "support/TempFolder.h"

namespace {

class DataControlTest : public ::testing::Test {
protected:
    DataControlTest() {
        PathTable::create(folder.host("menu.mdb"), {{"메모장", "C:\\notepad.exe"},
                                                    {"계산기", "C:\\calc.exe"},
                                                    {"그림판", "C:\\paint.exe"}});
        form.Load();
    }
    void TearDown() override { form.Unload(); }

    // Sets the names alone, so each test chooses when to call Refresh and can change the file
    // beforehand.
    void bind(const std::string& file = "menu.mdb") {
        dbPath.setDatabaseName(folder.drive(file));
        dbPath.setRecordSource("path");
    }
    QToolButton* button(const char* name) const {
        return dbPath.qtWidget()->findChild<QToolButton*>(QLatin1String(name));
    }
    void click(const char* name) {
        // Stops here if the button is missing, before a null widget reaches mouseClick.
        ASSERT_NE(button(name), nullptr) << name;
        QTest::mouseClick(button(name), Qt::LeftButton);
    }

    forms::Application& application = formsApplication();
    TempFolder folder;
    RecordingDialogs dialogs;
    GridForm form;
    forms::DataControl& dbPath = form.dbPath;
};

TEST_F(DataControlTest, IsPlacedInTwipsAndShowsItsCaptionBetweenTheButtons) {
    form.Show();
    EXPECT_EQ(dbPath.qtWidget()->geometry(), QRect(360, 240, 137, 25));
    EXPECT_EQ(dbPath.Caption(), "dbPath");
    const auto* caption = dbPath.qtWidget()->findChild<QLabel*>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QStringLiteral("dbPath"));
    // Compares just the left edges, so the order of the parts is fixed but not their exact places.
    const auto xOf = [&](const char* name) { return button(name)->geometry().x(); };
    EXPECT_LT(xOf("first"), xOf("previous"));
    EXPECT_LT(xOf("previous"), caption->geometry().x());
    EXPECT_LT(caption->geometry().x(), xOf("next"));
    EXPECT_LT(xOf("next"), xOf("last"));
}

TEST_F(DataControlTest, RefreshStandsOnTheFirstRowAndTheNavigatorMovesAndStopsAtTheEnds) {
    bind();
    dbPath.Refresh();
    ASSERT_EQ(dbPath.Recordset()->AbsolutePosition(), 0);

    // Each step goes on from the last. The first "previous" stays on row 0 and the third "next"
    // stays on row 2, so the ends neither wrap nor run past the rows.
    const struct {
        const char* button;
        std::int32_t position;
    } steps[] = {{"previous", 0}, {"next", 1}, {"next", 2},    {"next", 2},
                 {"first", 0},    {"last", 2}, {"previous", 1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.button);
        click(step.button);
        EXPECT_EQ(dbPath.Recordset()->AbsolutePosition(), step.position);
    }
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(DataControlTest, EmptyTableStandsOnNoRowAndTheNavigatorDoesNothing) {
    // Takes out the rows but keeps the table, so Refresh succeeds and the position is -1.
    SqliteFile::exec(folder.host("menu.mdb"), "DELETE FROM path");
    bind();
    dbPath.Refresh();
    for (const char* name : {"first", "previous", "next", "last"}) {
        SCOPED_TRACE(name);
        click(name);
        EXPECT_EQ(dbPath.Recordset()->AbsolutePosition(), -1);
    }
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(DataControlTest, RefreshReopensAndClosesTheEarlierConnection) {
    bind();
    dbPath.Refresh();
    // Held past the second Refresh so that the replaced recordset can still be asked. It must then
    // raise, while the new one counts the added row: 3 + 1 = 4.
    const auto earlier = dbPath.Recordset();
    SqliteFile::exec(folder.host("menu.mdb"), "INSERT INTO path VALUES (4, 'x', 'C:\\x.exe')");

    dbPath.Refresh();

    EXPECT_EQ(dbPath.Recordset()->RecordCount(), 4);
    EXPECT_TRUE(raises(engine::kObjectInvalid, [&] { earlier->RecordCount(); }))
        << "the earlier recordset is still open";
}

TEST_F(DataControlTest, UnloadClosesTheConnectionAndANewLoadStartsWithout) {
    bind();
    dbPath.Refresh();
    const auto recordset = dbPath.Recordset();

    form.Unload();
    // Carries out deletions postponed with deleteLater, for which no event loop is running here,
    // so the recordset is checked after they are done.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(raises(engine::kObjectInvalid, [&] { recordset->AbsolutePosition(); }));
    // Refresh on an unloaded form has to raise, not load the form again.
    EXPECT_TRUE(raises(364, [&] { dbPath.Refresh(); }, {"GridForm.dbPath"}));
    form.Load();
    EXPECT_EQ(dbPath.Recordset(), nullptr);
    EXPECT_EQ(dbPath.DatabaseName(), "");
}

// One pair of bad settings, the error number expected from Refresh and a text that the error must
// contain.
struct RefreshFailure {
    const char* name;
    const char* file;
    const char* table;
    int number;
    const char* mentions;
};

void PrintTo(const RefreshFailure& failure, std::ostream* out) {
    *out << failure.name;
}

class DataControlRefreshFailure : public DataControlTest,
                                  public ::testing::WithParamInterface<RefreshFailure> {};

TEST_P(DataControlRefreshFailure, RaisesToTheCallerAndKeepsTheOpenRecordset) {
    bind();
    dbPath.Refresh();
    const auto open = dbPath.Recordset();
    // An empty file stands for no database name at all, so it is passed on as it is and not turned
    // into a path in the folder.
    dbPath.setDatabaseName(*GetParam().file ? folder.drive(GetParam().file) : "");
    dbPath.setRecordSource(GetParam().table);

    EXPECT_TRUE(raises(GetParam().number, [&] { dbPath.Refresh(); }, {GetParam().mentions}));

    // It must be the very same recordset, and the count shows that it is still open.
    EXPECT_EQ(dbPath.Recordset(), open);
    EXPECT_EQ(open->RecordCount(), 3);
}

// The first two cases are reported by the file or table that was not found. The last two have no
// such name to give, so the error names the control.
INSTANTIATE_TEST_SUITE_P(
    Settings, DataControlRefreshFailure,
    ::testing::Values(
        RefreshFailure{"MissingFile", "gone.mdb", "path", engine::kFileNotFound, "gone.mdb"},
        RefreshFailure{"MissingTable", "menu.mdb", "setup", engine::kTableNotFound, "setup"},
        RefreshFailure{"NoDatabaseName", "", "path", engine::kInvalidPath, "GridForm.dbPath"},
        RefreshFailure{"NoRecordSource", "menu.mdb", "", engine::kTableNotFound,
                       "GridForm.dbPath"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
