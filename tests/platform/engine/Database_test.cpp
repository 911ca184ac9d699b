/*
 * Tests the engine's database object: executing statements, listing tables, opening recordsets and
 * closing. Each test builds its own file through EngineFile, acts through the engine and then
 * checks the file by its host path through SqliteFile, so that an engine error cannot hide itself.
 * Descriptor counts show when a connection is really gone, both after an explicit Close and after
 * the last handle is dropped.
 */
#include "platform/engine/Database.h"

#include <gtest/gtest.h>

#include "EngineFile.h"
#include "support/Raises.h"
#include "platform/engine/EngineError.h"
#include "platform/engine/Recordset.h"
#include "support/SqliteFile.h"

namespace {

using engine::Variant;

// Names in index order, so the expected lists also pin the order in which TableDefs reports them.
std::vector<std::string> tableNames(engine::Database& database) {
    const auto definitions = database.TableDefs();
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < definitions.Count(); ++i)
        names.push_back(definitions.Item(i).Name);
    return names;
}

class DatabaseTest : public ::testing::Test {
protected:
    // A new fixture is built for each test. A test's local handles are destroyed before this
    // member, so connections go before the folder.
    EngineFile file;
};

TEST_F(DatabaseTest, ExecuteTakesTheSystemsStatementsVerbatimAndTableDefsListsEveryTable) {
    const auto database = file.create();
    // A new database already lists two tables, the catalog and the engine's locale table; tables
    // made later follow them.
    EXPECT_EQ(tableNames(*database),
              (std::vector<std::string>{"sqlite_master", engine::Database::kLocaleTable}));
    database->Execute(EngineFile::kSetupTable);
    database->Execute(EngineFile::kPathTable);
    EXPECT_EQ(tableNames(*database),
              (std::vector<std::string>{"sqlite_master", engine::Database::kLocaleTable, "setup",
                                        "path"}));
    // Four tables take indexes 0 to 3, so 4 is the first one out of range.
    EXPECT_TRUE(raises(engine::kItemNotFound, [&] { database->TableDefs().Item(4); }));
    EXPECT_EQ(SqliteFile::query(file.host(), "SELECT name, type FROM pragma_table_info('path')"),
              (SqliteFile::Rows{{"pno", "INTEGER"}, {"pname", "TEXT(20)"}, {"pval", "TEXT(80)"}}));
}

TEST_F(DatabaseTest, AFailedStatementCarriesSqlitesTextAndChangesNothing) {
    const auto database = file.withPathRows("");
    // number is the error expected, and sqliteText a piece of SQLite's own message that the error
    // must carry besides the file name.
    struct Case {
        const char* name;
        const char* statement;
        int number;
        const char* sqliteText;
    };
    // In the two-statement case the first half is valid by itself. It must not run before the
    // second is refused, or table a would appear in the schema.
    const Case cases[] = {
        {"existing table", EngineFile::kPathTable, engine::kTableExists, "already exists"},
        {"existing table in capitals", " CREATE TABLE PATH (a TEXT) ", engine::kTableExists,
         "already exists"},
        {"syntax error", " CREATE TABLE (a TEXT(20)) ", engine::kSyntaxInStatement, "syntax error"},
        {"cut short", " CREATE TABLE setup (   sname TEXT(20), ", engine::kSyntaxInStatement,
         "incomplete input"},
        {"a second statement", "CREATE TABLE a (x); DROP TABLE path", engine::kSyntaxInStatement,
         "DROP TABLE path"},
        {"missing table", "DROP TABLE nosuch", engine::kTableNotFound, "nosuch"},
    };
    // Taken once before the loop, so each case is held against the untouched schema.
    const auto schema = SqliteFile::query(file.host(), "SELECT sql FROM sqlite_master");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(
            raises(c.number, [&] { database->Execute(c.statement); }, {file.name(), c.sqliteText}));
        EXPECT_EQ(SqliteFile::query(file.host(), "SELECT sql FROM sqlite_master"), schema);
    }
}

TEST_F(DatabaseTest, OpenRecordsetNamesAMissingTableAndTakesOnlyDynasets) {
    const auto database = file.withPathRows("");
    EXPECT_TRUE(raises(engine::kTableNotFound, [&] { database->OpenRecordset("nosuch"); },
                       {"nosuch", file.name()}));
    // The type 1 is refused, while the next call, which leaves the type out, opens the table.
    EXPECT_TRUE(raises(engine::kInvalidArgument, [&] { database->OpenRecordset("path", 1); }));
    EXPECT_EQ(database->OpenRecordset("PATH")->RecordCount(), 0) << "table names ignore case";
}

TEST_F(DatabaseTest, CloseReleasesTheFileAndEveryLaterUseRaisesObjectInvalid) {
    const auto database = file.withPathRows("");
    // Shows that the count sees the open file; otherwise the 0 after Close would prove nothing.
    ASSERT_EQ(file.descriptors(), 1);
    database->Close();
    EXPECT_FALSE(database->isOpen());
    EXPECT_EQ(file.descriptors(), 0);
    // Close is in the list too: a second Close raises instead of doing nothing, so callers must
    // remember whether they closed.
    const std::pair<const char*, std::function<void()>> uses[] = {
        {"Execute", [&] { database->Execute(EngineFile::kSetupTable); }},
        {"TableDefs", [&] { database->TableDefs(); }},
        {"OpenRecordset", [&] { database->OpenRecordset("path"); }},
        {"Locale", [&] { database->Locale(); }},
        {"Close", [&] { database->Close(); }},
    };
    for (const auto& [name, use] : uses) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(raises(engine::kObjectInvalid, use, {file.name()}));
    }
}

TEST_F(DatabaseTest, ClosingWithRecordsetsOpenClosesThemFirst) {
    const auto database = file.withPathRows("(1, 'a', 'C:\\a.exe'), (2, 'b', 'C:\\b.exe')");
    const auto reading = database->OpenRecordset("path");
    const auto editing = database->OpenRecordset("path");
    reading->MoveNext();
    // Leaves an edit pending when the database closes. It must be dropped, not stored, which the
    // unchanged names at the end confirm.
    editing->Edit();
    editing->Fields("pname").SetValue("changed");

    database->Close();
    // A recordset still holding the connection would keep this above 0.
    EXPECT_EQ(file.descriptors(), 0);
    EXPECT_TRUE(raises(engine::kObjectInvalid, [&] { reading->MoveNext(); }, {"path"}));
    EXPECT_TRUE(raises(engine::kObjectInvalid, [&] { reading->Fields("pname").Value(); }));
    EXPECT_TRUE(raises(engine::kObjectInvalid, [&] { editing->Update(); }));
    // Even closing the recordset raises now, since the database has closed it already.
    EXPECT_TRUE(raises(engine::kObjectInvalid, [&] { editing->Close(); }));
    EXPECT_EQ(SqliteFile::query(file.host(), "SELECT pname FROM path"),
              (SqliteFile::Rows{{"a"}, {"b"}}));
}

TEST_F(DatabaseTest, ARecordsetOutlivingItsDroppedDatabaseKeepsTheConnectionUntilItGoes) {
    auto database = file.withPathRows("(1, 'a', 'C:\\a.exe')");
    auto rs = database->OpenRecordset("path");
    // Drops the handle without Close. Unlike an explicit Close, this leaves the recordset usable,
    // because it shares the connection; the file is released only when the recordset goes too.
    database.reset();
    EXPECT_EQ(rs->Fields("pname").Value(), Variant("a"));
    rs.reset();
    EXPECT_EQ(file.descriptors(), 0);
}

TEST_F(DatabaseTest, TwoDatabasesOnOneFileHaveTwoConnections) {
    // The returned handle is dropped at the end of this statement, so the two opens below make two
    // descriptors, not three.
    file.withPathRows("(1, 'a', 'C:\\a.exe')");
    const auto first = file.open();
    const auto second = file.open();
    EXPECT_EQ(file.descriptors(), 2);
    first->Close();
    EXPECT_TRUE(second->isOpen());
    EXPECT_EQ(file.descriptors(), 1);
    const auto rs = second->OpenRecordset("path");
    // A newly opened recordset stands on its first row, so Edit needs no move before it.
    rs->Edit();
    rs->Fields("pname").SetValue("b");
    rs->Update();
    EXPECT_EQ(SqliteFile::query(file.host(), "SELECT pname FROM path"), (SqliteFile::Rows{{"b"}}));
}

}  // namespace
