#include "platform/forms/DataControl.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "PathTable.h"
#include "platform/engine/EngineError.h"
#include "platform/engine/Recordset.h"
#include "platform/runtime/DefaultReport.h"
#include "support/Raises.h"
#include "support/SqliteFile.h"
#include "support/TempFolder.h"

using forms::DataControl;

namespace {

class DataControlTest : public ::testing::Test {
protected:
    DataControlTest() {
        PathTable::create(folder.host("menu.mdb"), {{"메모장", "C:\\notepad.exe"},
                                                    {"계산기", "C:\\calc.exe"},
                                                    {"그림판", "C:\\paint.exe"}});
        runtime::DefaultReport::setReporter(
            [this](const runtime::RuntimeError& error) { reported.push_back(error.number()); });
    }
    ~DataControlTest() override { runtime::DefaultReport::setReporter({}); }

    void bind(const std::string& file = "menu.mdb") {
        dbPath->SetDatabaseName(folder.drive(file));
        dbPath->SetRecordSource("path");
    }

    void click(const char* button) {
        auto* navigator = dbPath->findChild<QToolButton*>(QLatin1String(button));
        ASSERT_NE(navigator, nullptr) << button;
        QTest::mouseClick(navigator, Qt::LeftButton);
    }

    TempFolder folder;
    std::vector<int> reported;
    QWidget window;
    DataControl* dbPath = new DataControl(&window, "dbPath", {5400, 3600, 2055, 375});
};

TEST_F(DataControlTest, IsPlacedInTwipsAndShowsItsCaptionBetweenTheButtons) {
    dbPath->SetCaption("dbPath");
    window.show();
    EXPECT_EQ(dbPath->geometry(), QRect(360, 240, 137, 25));
    const auto* caption = dbPath->findChild<QLabel*>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QStringLiteral("dbPath"));
    const auto xOf = [&](const char* name) {
        return dbPath->findChild<QToolButton*>(QLatin1String(name))->geometry().x();
    };
    EXPECT_LT(xOf("first"), xOf("previous"));
    EXPECT_LT(xOf("previous"), caption->geometry().x());
    EXPECT_LT(caption->geometry().x(), xOf("next"));
    EXPECT_LT(xOf("next"), xOf("last"));
}

TEST_F(DataControlTest, RefreshStandsOnTheFirstRowAndTheNavigatorMovesAndStopsAtTheEnds) {
    bind();
    dbPath->Refresh();
    ASSERT_EQ(dbPath->Recordset()->AbsolutePosition(), 0);

    const struct {
        const char* button;
        std::int32_t position;
    } steps[] = {{"previous", 0}, {"next", 1}, {"next", 2},    {"next", 2},
                 {"first", 0},    {"last", 2}, {"previous", 1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.button);
        click(step.button);
        EXPECT_EQ(dbPath->Recordset()->AbsolutePosition(), step.position);
    }
    EXPECT_TRUE(reported.empty());
}

TEST_F(DataControlTest, EmptyTableStandsOnNoRowAndTheNavigatorDoesNothing) {
    SqliteFile::exec(folder.host("menu.mdb"), "DELETE FROM path");
    bind();
    dbPath->Refresh();
    for (const char* button : {"first", "previous", "next", "last"}) {
        SCOPED_TRACE(button);
        click(button);
        EXPECT_EQ(dbPath->Recordset()->AbsolutePosition(), -1);
    }
    EXPECT_TRUE(reported.empty());
}

TEST_F(DataControlTest, RefreshReopensAndClosesTheEarlierConnection) {
    bind();
    dbPath->Refresh();
    const auto earlier = dbPath->Recordset();
    SqliteFile::exec(folder.host("menu.mdb"), "INSERT INTO path VALUES (4, 'x', 'C:\\x.exe')");

    dbPath->Refresh();

    EXPECT_EQ(dbPath->Recordset()->RecordCount(), 4);
    EXPECT_TRUE(raises(engine::kObjectInvalid, [&] { earlier->RecordCount(); }))
        << "the earlier recordset is still open";
}

TEST_F(DataControlTest, DestroyingTheControlClosesItsConnection) {
    bind();
    dbPath->Refresh();
    const auto recordset = dbPath->Recordset();
    delete dbPath;
    EXPECT_TRUE(raises(engine::kObjectInvalid, [&] { recordset->AbsolutePosition(); }));
}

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
    dbPath->Refresh();
    const auto open = dbPath->Recordset();
    dbPath->SetDatabaseName(*GetParam().file ? folder.drive(GetParam().file) : "");
    dbPath->SetRecordSource(GetParam().table);
    EXPECT_TRUE(raises(GetParam().number, [&] { dbPath->Refresh(); }, {GetParam().mentions}));
    EXPECT_EQ(dbPath->Recordset(), open);
    EXPECT_EQ(open->RecordCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DataControlRefreshFailure,
    ::testing::Values(
        RefreshFailure{"MissingFile", "gone.mdb", "path", engine::kFileNotFound, "gone.mdb"},
        RefreshFailure{"MissingTable", "menu.mdb", "setup", engine::kTableNotFound, "setup"},
        RefreshFailure{"NoDatabaseName", "", "path", engine::kInvalidPath, "dbPath"},
        RefreshFailure{"NoRecordSource", "menu.mdb", "", engine::kTableNotFound, "dbPath"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
