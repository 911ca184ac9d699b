/*
 * Tests the engine's recordset: moving, finding, adding, editing and closing, and its behaviour
 * beside other connections. The main fixture opens a dynaset on seven rows whose storage order is
 * the reverse of their numbers, and many expected positions follow from that. Changes go through
 * the recordset and are checked in the file by SqliteFile, or are made in the file and then looked
 * for through the recordset. A derived fixture adds a table of declared column types, and the last
 * test uses a table of 100000 rows.
 */
#include "platform/engine/Recordset.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "EngineFile.h"
#include "platform/engine/EngineError.h"
#include "support/Raises.h"
#include "support/SqliteFile.h"

namespace {

using engine::Variant;

// Counts pieces, not bytes: 20 times a Korean syllable is 20 characters but 60 bytes in UTF-8.
std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

class RecordsetTest : public ::testing::Test {
protected:
    // Rows given with their rowids out of order, so that storage order shows.
    void SetUp() override {
        // A doubled quote is SQL's escape, so row 2 is named it's and row 4 ' OR '1'='1. Rows 2
        // and 5 share a name, row 6 has Null and row 7 empty text; the search cases depend on
        // these differences.
        database = file.withPathRows(
            "(1, '타 보 린 들', 'C:\\Tavorindle\\Brimlock42.exe'), (2, 'it''s', 'C:\\a.exe'), "
            "(3, 'say \"hi\"', NULL), (4, ''' OR ''1''=''1', 'C:\\q.exe'), "
            "(5, 'it''s', 'C:\\b.exe'), (6, NULL, NULL), (7, '', 'C:\\e.exe')");
        // Rowids 1 to 7 become 99 to 93, so a row's position is 7 minus its pno: pno 7 stands at 0
        // and pno 1 at 6.
        SqliteFile::exec(file.host(), "UPDATE path SET rowid = 100 - rowid");
        // Opened only after the renumbering, so that it takes the rows in their new order.
        rs = database->OpenRecordset("path", engine::dbOpenDynaset);
    }
    // Reads the current row, or the pending one during an edit.
    Variant value(const char* field) { return rs->Fields(field).Value(); }
    // Reads the file itself in the recordset's order: stored()[0] is pno 7 and stored()[6] is pno
    // 1, with columns pno, pname, pval.
    SqliteFile::Rows stored() {
        return SqliteFile::query(file.host(), "SELECT pno, pname, pval FROM path ORDER BY rowid");
    }

    // Declared first and so destroyed last, after the recordset and the database that use it.
    EngineFile file;
    std::shared_ptr<engine::Database> database;
    std::shared_ptr<engine::Recordset> rs;
};

TEST_F(RecordsetTest, RowsComeInStorageOrderAndMovesStopAtBothEnds) {
    ASSERT_EQ(rs->RecordCount(), 7);
    std::vector<std::int64_t> order;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        order.push_back(value("pno").toInteger());
    EXPECT_EQ(order, (std::vector<std::int64_t>{7, 6, 5, 4, 3, 2, 1}));
    // Past the last row there is no position, which reads as -1; a further move or a read then
    // raises.
    EXPECT_EQ(rs->AbsolutePosition(), -1);
    EXPECT_TRUE(raises(engine::kNoCurrentRecord, [&] { rs->MoveNext(); }, {"path"}));
    EXPECT_TRUE(raises(engine::kNoCurrentRecord, [&] { value("pno"); }));

    // Seven rows give positions 0 to 6; 7 and -1 are refused below.
    rs->SetAbsolutePosition(6);
    EXPECT_EQ(value("pno").toInteger(), 1);
    EXPECT_TRUE(raises(engine::kInvalidArgument, [&] { rs->SetAbsolutePosition(7); }));
    EXPECT_TRUE(raises(engine::kInvalidArgument, [&] { rs->SetAbsolutePosition(-1); }));

    rs->SetAbsolutePosition(4);
    EXPECT_EQ(rs->valueAt(0, "PNO"), Variant(std::int64_t{7}));
    EXPECT_EQ(rs->AbsolutePosition(), 4) << "valueAt leaves the current row";
    EXPECT_TRUE(raises(engine::kInvalidArgument, [&] { rs->valueAt(7, "pno"); }));
}

// With an index on the table SQLite would scan the index, in pname order.
TEST_F(RecordsetTest, AnIndexLeavesTheRowsInStorageOrder) {
    SqliteFile::exec(file.host(), "CREATE INDEX path_pname ON path (pname)");
    ASSERT_NE(SqliteFile::query(file.host(), "SELECT rowid FROM path"),
              SqliteFile::query(file.host(), "SELECT rowid FROM path ORDER BY rowid"))
        << "the index order must differ from storage order for this test to show anything";
    // Opened again so that its rows are collected with the index in place.
    rs = database->OpenRecordset("path");
    std::vector<std::int64_t> order;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        order.push_back(value("pno").toInteger());
    EXPECT_EQ(order, (std::vector<std::int64_t>{7, 6, 5, 4, 3, 2, 1}));

    // Both pno 7 at position 0 and pno 1 at position 6 match; storage order decides for 7.
    rs->FindFirst("pno IN (1, 7)");
    EXPECT_EQ(rs->AbsolutePosition(), 0);
    EXPECT_EQ(value("pno"), Variant(std::int64_t{7}));
}

TEST_F(RecordsetTest, ValuesReadAsStoredAndNullRaisesAsText) {
    // SQLite keeps 6.5 as a real even in an Integer column, since converting it would lose the
    // fraction. The row keeps its rowid, so it is still at position 1.
    SqliteFile::exec(file.host(), "UPDATE path SET pno = 6.5 WHERE pno = 6");
    rs->FindFirst(" pno = 6.5");
    EXPECT_EQ(rs->AbsolutePosition(), 1);
    EXPECT_EQ(value("pno"), Variant(6.5));
    EXPECT_TRUE(value("pname").IsNull());
    // The read itself succeeds with Null; only turning it into text raises.
    EXPECT_TRUE(raises(runtime::kInvalidUseOfNull, [&] { value("pname").toText(); }));
    rs->MoveNext();
    EXPECT_EQ(value("pno"), Variant(std::int64_t{5}));
    EXPECT_EQ(value("pval"), Variant("C:\\b.exe"));
    EXPECT_EQ(rs->Fields("PName").Value(), value("pname")) << "field names ignore case";
    EXPECT_TRUE(raises(engine::kItemNotFound, [&] { rs->Fields("nosuch"); }, {"nosuch", "path"}));
}

TEST_F(RecordsetTest, FindFirstBindsTheValuesSoThatQuotesCannotChangeTheCriteria) {
    // The arguments fill the question marks of the criteria in order.
    struct Case {
        const char* name;
        std::string criteria;
        std::vector<Variant> arguments;
        std::int32_t position;  // -1: no match
    };
    // Positions are 7 minus pno. The text it's matches pno 5 at position 2 and pno 2 at position
    // 5, so 2 is expected. The caption with OR in it must find just its own row, pno 4 at position
    // 3; spliced into the criteria it would match other rows as well.
    const Case cases[] = {
        {"Korean caption", "pname = ?", {"타 보 린 들"}, 6},
        {"apostrophe: the first of two equal captions", "pname = ?", {"it's"}, 2},
        {"double quotes", "pname = ?", {"say \"hi\""}, 4},
        {"text that would rewrite a spliced criteria", "pname = ?", {"' OR '1'='1"}, 3},
        {"empty text finds the empty caption, not Null", "pname = ?", {""}, 0},
        {"plain criteria of the system's code", " pno = 3", {}, 4},
        {"number bound as a value", "pno = ?", {std::int16_t{1}}, 6},
        {"no such caption", "pname = ?", {"none"}, -1},
        {"Null never equals", "pname = ?", {Variant()}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No case expects position 1, so a hit shows a real move. The empty caption at 0 also
        // shows that the search begins at the first row, not at the current one.
        rs->SetAbsolutePosition(1);
        rs->FindFirst(c.criteria, c.arguments);
        EXPECT_EQ(rs->NoMatch(), c.position < 0);
        // A search without a match leaves the current row where it was.
        EXPECT_EQ(rs->AbsolutePosition(), c.position < 0 ? 1 : c.position);
    }
    EXPECT_EQ(stored().size(), 7u);
}

TEST_F(RecordsetTest, ACriteriaSqliteCannotCompileRaisesSyntaxInExpression) {
    struct Case {
        const char* name;
        const char* criteria;
        const char* sqliteText;
    };
    const Case cases[] = {
        {"syntax error", "pname = = ?", "syntax error"},
        {"unknown column", "nosuch = 1", "no such column"},
        {"a second statement", "pno = 1; DELETE FROM path", "DELETE FROM path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One value is passed even where the criteria has no question mark: the compile error must
        // come before any complaint about the number of values.
        EXPECT_TRUE(raises(engine::kSyntaxInExpression, [&] { rs->FindFirst(c.criteria, {"x"}); },
                           {c.criteria, c.sqliteText}));
    }
    // This criteria compiles but has a question mark with no value for it, which is a different
    // error.
    EXPECT_TRUE(raises(engine::kInvalidArgument, [&] { rs->FindFirst("pname = ?"); }));
    // The DELETE behind the semicolon must not have run.
    EXPECT_EQ(stored().size(), 7u);
}

TEST_F(RecordsetTest, AddNewStoresTheRowAtOnceAndItJoinsTheEnd) {
    rs->SetAbsolutePosition(2);
    rs->AddNew();
    // A field not yet set reads as Null in the new row. pval is never set here and is stored as
    // null.
    EXPECT_TRUE(rs->Fields("pno").Value().IsNull());
    rs->Fields("pno").SetValue(std::int16_t{10});
    rs->Fields("pname").SetValue("네이트온메신저");
    EXPECT_EQ(value("pname"), Variant("네이트온메신저")) << "reads show the pending row";
    rs->Update(engine::dbUpdateRegular);

    EXPECT_FALSE(rs->isEditing());
    EXPECT_EQ(rs->AbsolutePosition(), 2) << "the row current before AddNew stays current";
    EXPECT_EQ(rs->RecordCount(), 8);
    // The new row takes position 7, behind the seven rows held before it.
    EXPECT_EQ(rs->valueAt(7, "pname"), Variant("네이트온메신저"));
    // typeof shows that the number was bound as an integer and the caption as text.
    EXPECT_EQ(SqliteFile::query(file.host(),
                                "SELECT typeof(pno), pno, typeof(pname), pname, typeof(pval) "
                                "FROM path WHERE pno = 10"),
              (SqliteFile::Rows{{"integer", "10", "text", "네이트온메신저", "null"}}));

    // After the last row, a new row leaves the recordset after the last row.
    rs->SetAbsolutePosition(rs->RecordCount() - 1);
    // Steps past the last row, so there is no current row when AddNew begins.
    rs->MoveNext();
    rs->AddNew();
    rs->Update();
    EXPECT_TRUE(rs->Eof());
    EXPECT_EQ(rs->RecordCount(), 9);
}

// Another connection removed the last row, so the row added next takes a
// rowid below the last one the recordset holds.
TEST_F(RecordsetTest, FindFirstFindsARowAddedWithARowidBelowTheLastOne) {
    // Rowids 93 to 99 become 930 to 990, leaving gaps between them.
    SqliteFile::exec(file.host(), "UPDATE path SET rowid = rowid * 10");
    rs = database->OpenRecordset("path");
    // Removes pno 1 behind the recordset's back. The highest rowid left is 980, so SQLite gives
    // the next row 981, below the 990 still held.
    SqliteFile::exec(file.host(), "DELETE FROM path WHERE rowid = 990");
    rs->AddNew();
    rs->Fields("pname").SetValue("new");
    rs->Update();
    ASSERT_EQ(SqliteFile::query(file.host(), "SELECT rowid FROM path WHERE pname = 'new'"),
              (SqliteFile::Rows{{"981"}}));

    rs->FindFirst("pname = ?", {"new"});
    EXPECT_FALSE(rs->NoMatch());
    // The deleted row keeps position 6, so the new one comes at 7 although its rowid is smaller. A
    // search that relied on rowids rising with the position would miss it.
    EXPECT_EQ(rs->AbsolutePosition(), 7);
}

TEST_F(RecordsetTest, EditChangesOnlyTheSetFieldsOfTheCurrentRow) {
    rs->FindFirst(" pno = 1");
    rs->Edit();
    rs->Fields("pval").SetValue("C:\\Program Files\\x.exe");
    EXPECT_EQ(value("pval"), Variant("C:\\Program Files\\x.exe"));
    // Index 6 is pno 1 and column 2 is pval.
    EXPECT_EQ(stored()[6][2], "C:\\Tavorindle\\Brimlock42.exe") << "nothing stored before Update";
    rs->Update();
    EXPECT_EQ(stored()[6],
              (std::vector<std::string>{"1", "타 보 린 들", "C:\\Program Files\\x.exe"}));
    // A second connection sees the new value, so Update has committed it.
    EXPECT_EQ(file.open()->OpenRecordset("path")->valueAt(6, "pval"),
              Variant("C:\\Program Files\\x.exe"));
}

TEST_F(RecordsetTest, EditsNeedTheirPlaceInTheProtocol) {
    // Update, CancelUpdate and SetValue each need an Edit or AddNew before them.
    EXPECT_TRUE(raises(engine::kUpdateWithoutEdit, [&] { rs->Update(); }, {"path"}));
    EXPECT_TRUE(raises(engine::kUpdateWithoutEdit, [&] { rs->CancelUpdate(); }));
    EXPECT_TRUE(
        raises(engine::kUpdateWithoutEdit, [&] { rs->Fields("pname").SetValue("x"); }, {"pname"}));

    // The recordset still stands on its first row, pno 7, whose caption is empty text.
    rs->Edit();
    rs->Fields("pname").SetValue("dropped");
    rs->MoveNext();
    EXPECT_FALSE(rs->isEditing()) << "moving drops the pending edit";
    rs->AddNew();
    rs->CancelUpdate();
    EXPECT_FALSE(rs->isEditing());
    EXPECT_EQ(rs->RecordCount(), 7);
    // Still the empty caption of pno 7: the dropped edit did not reach the file.
    EXPECT_EQ(stored()[0][1], "");

    rs->SetAbsolutePosition(rs->RecordCount() - 1);
    rs->MoveNext();
    EXPECT_TRUE(raises(engine::kNoCurrentRecord, [&] { rs->Edit(); }));
}

TEST_F(RecordsetTest, ARowDeletedByAnotherConnectionRaisesRecordDeleted) {
    // Position 1 is pno 6, the row deleted next.
    rs->SetAbsolutePosition(1);
    SqliteFile::exec(file.host(), "DELETE FROM path WHERE pno = 6");
    // The recordset does not slide on to the following row; the lost one keeps its position and
    // raises on use.
    EXPECT_TRUE(raises(engine::kRecordDeleted, [&] { value("pname"); }, {"path"}));
    EXPECT_TRUE(raises(engine::kRecordDeleted, [&] { rs->valueAt(1, "pname"); }));
    EXPECT_TRUE(raises(engine::kRecordDeleted, [&] { rs->Edit(); }));
    // Still pno 5, as the deleted row holds its place. This time the row vanishes between Edit and
    // Update: setting a field raises nothing, and Update reports the loss.
    rs->SetAbsolutePosition(2);
    rs->Edit();
    SqliteFile::exec(file.host(), "DELETE FROM path WHERE pno = 5");
    rs->Fields("pname").SetValue("x");
    EXPECT_TRUE(raises(engine::kRecordDeleted, [&] { rs->Update(); }));
    // Two of the seven rows were deleted, and the refused Update added none back.
    EXPECT_EQ(stored().size(), 5u);
}

TEST_F(RecordsetTest, AWriteWhileAnotherConnectionWritesRaisesLockedAndKeepsTheEdit) {
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(file.host().c_str(), &writer), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once and COMMIT below releases it. The writer
    // changes pno 7, the same row the recordset edits.
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE; UPDATE path SET pval = 'other' WHERE pno = 7",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    rs->Edit();
    rs->Fields("pname").SetValue("mine");
    EXPECT_EQ(rs->valueAt(1, "pno"), Variant(std::int64_t{6})) << "reading goes on beside a writer";
    EXPECT_TRUE(raises(engine::kLocked, [&] { rs->Update(); }, {file.name(), "locked"}));
    // The refused Update keeps the pending values, so the caller can try again without setting
    // them anew.
    EXPECT_TRUE(rs->isEditing());

    ASSERT_EQ(sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(writer);
    rs->Update();
    // Both changes survive because Update writes only the fields that were set. Writing the whole
    // row as it was at Edit would have put the old pval back over the other connection's value.
    EXPECT_EQ(stored()[0], (std::vector<std::string>{"7", "mine", "other"}));
}

TEST_F(RecordsetTest, CloseEndsTheRecordsetButNotItsDatabase) {
    rs->Close();
    EXPECT_TRUE(raises(engine::kObjectInvalid, [&] { rs->MoveFirst(); }, {"path"}));
    // A second Close raises, as it does for a database.
    EXPECT_TRUE(raises(engine::kObjectInvalid, [&] { rs->Close(); }));
    EXPECT_TRUE(database->isOpen());
    EXPECT_EQ(database->OpenRecordset("path")->RecordCount(), 7);
}

TEST_F(RecordsetTest, AnEmptyTableHasNoCurrentRow) {
    SqliteFile::exec(file.host(), "DELETE FROM path");
    // Opened after the rows are gone, so it holds none and is at its end from the start.
    const auto empty = database->OpenRecordset("path");
    EXPECT_TRUE(empty->Eof());
    EXPECT_EQ(empty->AbsolutePosition(), -1);
    EXPECT_EQ(empty->RecordCount(), 0);
    // Even MoveFirst raises here, so code that loops over a table which may be empty must test Eof
    // before it moves.
    EXPECT_TRUE(raises(engine::kNoCurrentRecord, [&] { empty->MoveFirst(); }, {"path"}));
    EXPECT_TRUE(raises(engine::kInvalidArgument, [&] { empty->SetAbsolutePosition(0); }));
    EXPECT_TRUE(raises(engine::kNoCurrentRecord, [&] { empty->Fields("pname").Value(); }));
}

// Every case sets one field of a new row of a table of each checked type.
class DeclaredTypeTest : public RecordsetTest {
protected:
    // The base must run first, since it creates the database this table goes into.
    void SetUp() override {
        RecordsetTest::SetUp();
        // The declarations vary in letter case and spacing, as in Integer and CHAR (2), so that
        // reading the type and its width is tested as well.
        database->Execute(
            "CREATE TABLE typed (pno Integer, n INT, l LONG, s SMALLINT, h SHORT, "
            "pname TEXT(20), pval  TEXT(80), v VARCHAR(3), c CHAR (2), free TEXT, r REAL)");
        typed = database->OpenRecordset("typed");
    }
    std::shared_ptr<engine::Recordset> typed;
};

TEST_F(DeclaredTypeTest, UpdateRefusesWhatTheDeclaredTypeCannotHoldAndStoresNothing) {
    // stored is the expected SQLite storage class, or null where the class is not checked.
    struct Case {
        const char* name;
        const char* field;
        Variant value;
        int number;  // 0: stored
        const char* stored;
    };
    // Sixty bytes of UTF-8 but twenty characters. TEXT(20) must accept it, which shows that widths
    // count characters.
    const std::string korean20 = repeated("가", 20);
    // Most limits are tried from both sides: 2147483647 fits an Integer and 2147483648 does not,
    // 20 characters fit TEXT(20) and 21 do not. The real 2.5 lies halfway between 2 and 3, so
    // rounding to even gives 2, stored as an integer.
    const Case cases[] = {
        {"TEXT(20) at 20", "pname", repeated("a", 20), 0, nullptr},
        {"TEXT(20) at 21", "pname", repeated("a", 21), engine::kFieldTooSmall, nullptr},
        {"TEXT(20), 20 Korean syllables", "pname", korean20, 0, nullptr},
        {"TEXT(20), 21 Korean syllables", "pname", korean20 + "가", engine::kFieldTooSmall,
         nullptr},
        {"TEXT(80) at 80", "pval", repeated("b", 80), 0, nullptr},
        {"TEXT(80) at 81", "pval", repeated("b", 81), engine::kFieldTooSmall, nullptr},
        {"VARCHAR(3) at 4", "v", "abcd", engine::kFieldTooSmall, nullptr},
        {"CHAR (2) at 3", "c", "abc", engine::kFieldTooSmall, nullptr},
        {"TEXT without width", "free", repeated("c", 300), 0, nullptr},
        {"number into TEXT(20) stored as text", "pname", std::int64_t{42}, 0, "text"},
        {"Integer at the 32-bit top", "pno", std::int64_t{2147483647}, 0, "integer"},
        {"Integer beyond the 32-bit top", "pno", std::int64_t{2147483648}, engine::kValueOutOfRange,
         nullptr},
        {"INT below the 32-bit bottom", "n", std::int64_t{-2147483649}, engine::kValueOutOfRange,
         nullptr},
        {"LONG at the 32-bit bottom", "l", std::int64_t{-2147483647 - 1}, 0, nullptr},
        {"SMALLINT at 16-bit top", "s", std::int16_t{32767}, 0, nullptr},
        {"SMALLINT beyond the 16-bit top", "s", 32768, engine::kValueOutOfRange, nullptr},
        {"SHORT below the 16-bit bottom", "h", -32769, engine::kValueOutOfRange, nullptr},
        {"numeric text into Integer stored as integer", "pno", "12", 0, "integer"},
        {"text into Integer", "pno", "twelve", engine::kTypeMismatch, nullptr},
        {"real into SMALLINT rounds to even", "s", 2.5, 0, "integer"},
        {"REAL takes a real", "r", 0.25, 0, "real"},
        {"Null", "pname", Variant(), 0, "null"},
    };
    int rows = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        typed->AddNew();
        // Gives the row a second, acceptable field, so that a refused row stored in part would
        // still show in the count. The case on this very field overwrites the marker.
        typed->Fields("free").SetValue("marker");
        typed->Fields(c.field).SetValue(c.value);
        if (c.number == 0) {
            typed->Update();
            ++rows;
            if (c.stored) {
                // The highest rowid belongs to the row just added.
                EXPECT_EQ(
                    SqliteFile::query(file.host(), std::string("SELECT typeof(") + c.field +
                                                       ") FROM typed ORDER BY rowid DESC LIMIT 1"),
                    (SqliteFile::Rows{{c.stored}}));
            }
        } else {
            EXPECT_TRUE(raises(c.number, [&] { typed->Update(); }, {c.field}));
            EXPECT_TRUE(typed->isEditing()) << "the refused row stays pending";
            // Drops the refused row so that the next case starts with a fresh one.
            typed->CancelUpdate();
        }
        // Counted in the file after each case, so a row stored despite its error is blamed on the
        // right case.
        EXPECT_EQ(SqliteFile::query(file.host(), "SELECT count(*) FROM typed"),
                  (SqliteFile::Rows{{std::to_string(rows)}}));
    }
    // The recordset's own count must agree: refused rows did not join it either.
    EXPECT_EQ(typed->RecordCount(), rows);
}

TEST_F(DeclaredTypeTest, ARefusedEditStoresNoneOfItsFieldsAndCanBeCorrected) {
    rs->FindFirst(" pno = 1");
    rs->Edit();
    rs->Fields("pval").SetValue("C:\\new.exe");
    rs->Fields("pname").SetValue(repeated("가", 21));
    // pval is acceptable and pname one character too long, yet neither may be stored. The error
    // names the field and its length of 21.
    EXPECT_TRUE(raises(engine::kFieldTooSmall, [&] { rs->Update(); }, {"pname", "21"}));
    EXPECT_EQ(stored()[6],
              (std::vector<std::string>{"1", "타 보 린 들", "C:\\Tavorindle\\Brimlock42.exe"}));
    // Only the bad field is set again; the new pval is still pending and is stored with it.
    rs->Fields("pname").SetValue(repeated("가", 20));
    rs->Update();
    EXPECT_EQ(stored()[6], (std::vector<std::string>{"1", repeated("가", 20), "C:\\new.exe"}));
}

// The editor's grid keeps its recordset open on a large table while short
// connections read and write beside it.
TEST(RecordsetBesideWriters, ALongOpenRecordsetBlocksNoWriterAndSeesItsWrites) {
    EngineFile file;
    const auto gridDatabase = file.withPathRows("");
    // One statement numbers and inserts 100000 rows. The table was empty, so pno n stands at
    // position n - 1.
    SqliteFile::exec(
        file.host(),
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
        "INSERT INTO path SELECT i, 'entry ' || i, 'C:\\x\\' || i || '.exe' FROM n");
    const auto grid = gridDatabase->OpenRecordset("path");
    ASSERT_EQ(grid->RecordCount(), 100000);
    grid->SetAbsolutePosition(50000);
    EXPECT_EQ(grid->valueAt(99999, "pname"), Variant("entry 100000"));
    // The edit stays pending through the writes below, which would fail as locked if Edit itself
    // took a write lock.
    grid->Edit();

    const auto store = file.open();
    const auto rs = store->OpenRecordset("path");
    // entry 6 is at position 5. The three writes go to pno 6, 7 and 8, through a recordset,
    // through Execute and through plain SQLite.
    rs->FindFirst("pname = ?", {"entry 6"});
    rs->Edit();
    rs->Fields("pname").SetValue("beside the grid");
    rs->Update();
    store->Execute("UPDATE path SET pval = 'C:\\y.exe' WHERE pno = 7");
    SqliteFile::exec(file.host(), "UPDATE path SET pname = 'plain writer' WHERE pno = 8");

    // The grid was opened before these writes, so seeing them means that it reads values from the
    // file when asked and keeps no old copy.
    EXPECT_EQ(grid->valueAt(5, "pname"), Variant("beside the grid"));
    EXPECT_EQ(grid->valueAt(6, "pval"), Variant("C:\\y.exe"));
    EXPECT_EQ(grid->valueAt(7, "pname"), Variant("plain writer"));
    grid->Fields("pname").SetValue("the grid's own edit");
    grid->Update();
    // The other way round: the older recordset rs sees the grid's edit of position 50000, which is
    // pno 50001.
    EXPECT_EQ(rs->valueAt(50000, "pname"), Variant("the grid's own edit"));
}

}  // namespace
