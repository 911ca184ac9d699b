/*
 * Checks how the path table of the database gets its default entries and how its rows become menu
 * captions. Each test runs on a real file in a temporary folder, which the fixture creates before
 * MakeDB builds the database there. The tests call InitPath and LoadMenu, change the table between
 * the calls with direct SQL, then compare rows or captions. MenuName outlives a single test, so it
 * has to be cleared before each one.
 */
#include "store/PathManage.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/EngineError.h"
#include "store/CMyDB.h"
#include "support/PlacedExecutable.h"
#include "support/RaisedError.h"
#include "support/SqliteFile.h"

namespace {

using Rows = SqliteFile::Rows;

// Listed in the order the rows are stored, so entry k stands at index k - 1 and its caption at [k
// - 1][1]. The numbers are strings because SqliteFile reads every value as text.
const Rows kDefaultRows = {
    {"1", "사이보스플러스", "C:\\Daishin\\STARTER\\ncStarter.exe"},
    {"2", "대신홈트레이딩", "C:\\Daishin\\STARTER\\ncStarter.exe"},
    {"3", "타 보 린 들", "C:\\Tavorindle\\Brimlock42.exe"},
    {"4", "펠 스 트 롬", "C:\\Pelstrome\\qelba.exe"},
    {"5", "해외선물 분 석", "C:\\Gorvantis\\dravok.exe"},
    {"6", "아 래 아 한 글", "C:\\HNC\\Hwp70\\Hwp.exe"},
    {"7", "돋 보 기 사 용", "C:\\Tavorindle\\vvvkkk.exe"},
    {"8", "익 스 플 로 어", "C:\\Program Files\\Internet Explorer\\iexplore.exe"},
    {"9", "곰 플 레 이 어", "C:\\Program Files\\GRETECH\\GomPlayer\\GOM.exe"},
    {"10", "네이트온메신저", "C:\\Program Files\\SK Communications\\NATEON\\BIN\\NateOn.exe"},
};

class PathManageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // LoadMenu leaves the slots it has no row for untouched, so captions from an earlier test
        // would otherwise show up in this one.
        PathManage::MenuName.fill({});
        CMyDB db;
        db.MakeDB();
    }
    void sql(const std::string& statement) { SqliteFile::exec(exe.databaseFile(), statement); }
    // Sorted by rowid, not by pno: a row that is added again shows at the end even when its number
    // is low.
    Rows rows() {
        return SqliteFile::query(exe.databaseFile(),
                                 "SELECT pno, pname, pval FROM path ORDER BY rowid");
    }
    // Slot 0 stays empty and the captions start at slot 1, so at most ten fit.
    std::array<std::string, 11> menuOf(std::initializer_list<const char*> captions) {
        std::array<std::string, 11> menu;
        std::size_t slot = 1;
        for (const char* caption : captions)
            menu[slot++] = caption;
        return menu;
    }

    // As a member it exists before SetUp runs, so MakeDB already finds the temporary folder in
    // place.
    PlacedExecutable exe;
};

TEST_F(PathManageTest, FirstStartAddsTheTenDefaultEntriesInOrderAndLoadsTheirCaptions) {
    PathManage::InitPath();
    EXPECT_EQ(rows(), kDefaultRows);

    PathManage::LoadMenu();
    EXPECT_EQ(PathManage::MenuName[0], "");
    for (std::size_t k = 1; k <= 10; ++k)
        EXPECT_EQ(PathManage::MenuName[k], kDefaultRows[k - 1][1]) << "slot " << k;
}

TEST_F(PathManageTest, LaterStartsKeepEveryRowThatCarriesADefaultNumber) {
    PathManage::InitPath();
    // After these four statements number 4 is changed and present twice, one row has no number and
    // one lies beyond the defaults. Numbers 1 to 10 are all still there, so the second InitPath
    // must add nothing.
    sql("UPDATE path SET pname = '바뀐 이름', pval = 'C:\\y.exe' WHERE pno = 4");
    sql("INSERT INTO path VALUES (4, 'twin', 'C:\\t.exe')");
    sql("INSERT INTO path VALUES (NULL, 'no number', 'C:\\n.exe')");
    sql("INSERT INTO path VALUES (11, 'eleven', 'C:\\e.exe')");
    const Rows before = rows();

    PathManage::InitPath();
    EXPECT_EQ(rows(), before);
}

TEST_F(PathManageTest, ARemovedDefaultEntryIsAddedAgainAtTheEnd) {
    PathManage::InitPath();
    sql("DELETE FROM path WHERE pno = 2");
    PathManage::InitPath();
    // Rows 1 and 3 to 10 remain and number 2 goes in behind them. Read in that order, slot 2 shows
    // entry 3 and slot 10 shows entry 2.
    EXPECT_EQ(rows().back(), kDefaultRows[1]);
    PathManage::LoadMenu();
    EXPECT_EQ(PathManage::MenuName[2], "타 보 린 들");
    EXPECT_EQ(PathManage::MenuName[10], "대신홈트레이딩");
}

TEST_F(PathManageTest, LoadMenuFollowsRowOrderAndReadsAtMostTenRows) {
    // The numbers run down from 12 to 1 while the rows are stored as 1 to 12, so sorting by pno
    // would turn the captions round and fail the comparison.
    for (int i = 1; i <= 12; ++i)
        sql("INSERT INTO path VALUES (" + std::to_string(13 - i) + ", 'row " + std::to_string(i) +
            "', 'C:\\r.exe')");
    // Read as a caption, a Null would raise.
    sql("UPDATE path SET pname = NULL WHERE rowid = 11");
    PathManage::LoadMenu();
    EXPECT_EQ(PathManage::MenuName, menuOf({"row 1", "row 2", "row 3", "row 4", "row 5", "row 6",
                                            "row 7", "row 8", "row 9", "row 10"}));
}

TEST_F(PathManageTest, FewerRowsAtAReloadLeaveTheLaterSlotsAsTheyWere) {
    PathManage::InitPath();
    PathManage::LoadMenu();
    // Three rows remain, so the second load fills slots 1 to 3 and slots 4 to 10 must still hold
    // the captions of the first.
    sql("DELETE FROM path WHERE pno > 3");
    sql("UPDATE path SET pname = '' WHERE pno = 2");
    PathManage::LoadMenu();
    EXPECT_EQ(PathManage::MenuName[1], kDefaultRows[0][1]);
    EXPECT_EQ(PathManage::MenuName[2], "") << "an empty caption is no failure";
    for (std::size_t k = 4; k <= 10; ++k)
        EXPECT_EQ(PathManage::MenuName[k], kDefaultRows[k - 1][1]) << "slot " << k;
}

TEST_F(PathManageTest, LoadMenuFailures) {
    struct Case {
        const char* name;
        const char* setUp;
        int expected;
    };
    const Case cases[] = {
        {"empty table: no current record", "DELETE FROM path", engine::kNoCurrentRecord},
        {"Null caption among the first ten",
         "INSERT INTO path VALUES (1, 'a', 'C:\\a.exe'); INSERT INTO path VALUES (2, NULL, 'x')",
         runtime::kInvalidUseOfNull},
        {"table path missing", "DROP TABLE path", engine::kTableNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new, empty table, and IF EXISTS lets a case follow one that
        // dropped it.
        sql("DROP TABLE IF EXISTS path; CREATE TABLE path (pno Integer, pname TEXT(20), pval "
            "TEXT(80))");
        sql(c.setUp);
        EXPECT_EQ(raisedError(PathManage::LoadMenu).number(), c.expected);
    }
}

TEST_F(PathManageTest, TheFileRemovedWhileTheProgramRunsFailsTheOpen) {
    std::filesystem::remove(exe.databaseFile());
    EXPECT_EQ(raisedError(PathManage::InitPath).number(), engine::kFileNotFound);
    EXPECT_EQ(raisedError(PathManage::LoadMenu).number(), engine::kFileNotFound);
    EXPECT_FALSE(std::filesystem::exists(exe.databaseFile())) << "opening never creates";
}

TEST_F(PathManageTest, APathTableWithOtherColumnsMeetsTheEnginesErrorAndStaysUnchanged) {
    // MakeDB runs again over a file that already has a table named path, and has to leave that
    // table as it is.
    sql("DROP TABLE path; CREATE TABLE path (caption TEXT, target TEXT)");
    {
        CMyDB db;
        db.MakeDB();
    }
    // Which error the engine raises is left open; 0 is what raisedError yields when nothing was
    // raised.
    EXPECT_NE(raisedError(PathManage::InitPath).number(), 0);
    EXPECT_EQ(SqliteFile::query(exe.databaseFile(), "SELECT count(*) FROM path"), (Rows{{"0"}}));
}

}  // namespace
