/*
 * Checks CMyDB, the handle on the database file beside the executable: how it names, opens and
 * closes the file, and how MakeDB creates it or adds missing tables. The fixture places an
 * executable for each test, and SqliteFile prepares and reads the database directly, so results
 * are not judged through the handle alone. Further tests cover files MakeDB must leave untouched,
 * two processes creating the file together, and missing permissions, which can be tested only when
 * not running as root.
 */
#include "store/CMyDB.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/engine/Database.h"
#include "platform/engine/EngineError.h"
#include "platform/system/DrivePath.h"
#include "platform/system/ExecutableFolder.h"
#include "support/PlacedExecutable.h"
#include "support/RaisedError.h"
#include "support/SqliteFile.h"

namespace {

using runtime::RuntimeError;

std::string readBytes(const std::string& path) {
    // A file that cannot be opened gives an empty string, so a comparison means something only
    // when the file is known to exist.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The number of the error that making the database raised, or 0.
int makeDBErrorNumber() {
    // Turning the error into a number lets a forked copy pass the outcome on through its exit
    // status. Exceptions of other types are not caught here.
    try {
        CMyDB db;
        db.MakeDB();
    } catch (const RuntimeError& error) {
        return error.number();
    }
    return 0;
}

class CMyDBTest : public ::testing::Test {
protected:
    void makeDatabase() {
        CMyDB db;
        db.MakeDB();
    }
    SqliteFile::Rows tables() {
        // SQLite compares these names with regard to case, so a table created as PATH would not
        // appear in this result.
        return SqliteFile::query(exe.databaseFile(),
                                 "SELECT name FROM sqlite_master WHERE type = 'table' AND name IN "
                                 "('setup', 'path') ORDER BY name");
    }
    SqliteFile::Rows columns(const std::string& table) {
        // Here the table is looked up without regard to case, so asking for path also finds one
        // created as PATH.
        return SqliteFile::query(exe.databaseFile(),
                                 "SELECT name, type FROM pragma_table_info('" + table + "')");
    }

    PlacedExecutable exe;
};

TEST_F(CMyDBTest, NewHandleNamesTheFileBesideTheExecutableAndHoldsNoDatabase) {
    CMyDB db;
    EXPECT_EQ(db.GetDBName(), exe.folder().drive() + "\\Lanternhold.mdb");
    EXPECT_EQ(db.GetMyDB(), nullptr);
    // Closing must be allowed before anything was opened, and more than once.
    db.MyDBClose();
    db.MyDBClose();
}

TEST_F(CMyDBTest, ExecutableInTheDriveRootGivesTwoBackslashesNamingTheRootFile) {
    // The root already ends in a backslash and the handle adds another before the file name. The
    // doubled one is kept in the name and folds only on the way to the host path.
    ExecutableFolder::placeForTesting("/");
    CMyDB db;
    EXPECT_EQ(db.GetDBName(), "C:\\\\Lanternhold.mdb");
    EXPECT_EQ(DrivePath::toHostPath(db.GetDBName()), "/Lanternhold.mdb");
}

TEST_F(CMyDBTest, DroppingAnOpenHandleClosesItsDatabaseAndMyDBCloseClosesOnce) {
    makeDatabase();
    // The test holds a reference of its own, so the database object outlives the handle. If it is
    // closed afterwards, the handle closed it, and not the end of the last reference.
    std::shared_ptr<engine::Database> dropped;
    {
        CMyDB db;
        db.MyDBOpen();
        dropped = db.GetMyDB();
        ASSERT_TRUE(dropped->isOpen());
    }
    EXPECT_FALSE(dropped->isOpen());

    CMyDB db;
    db.MyDBOpen();
    db.MyDBClose();
    EXPECT_FALSE(db.GetMyDB()->isOpen());
    EXPECT_NE(db.GetMyDB(), nullptr) << "MyDB still refers to the closed database";
    db.MyDBClose();
}

TEST_F(CMyDBTest, TwoHandlesHaveTwoConnections) {
    makeDatabase();
    CMyDB first;
    CMyDB second;
    first.MyDBOpen();
    second.MyDBOpen();
    ASSERT_NE(first.GetMyDB(), second.GetMyDB());
    // With a shared connection this would close the second handle's database too. Counting its
    // tables afterwards shows that it still works.
    first.MyDBClose();
    EXPECT_TRUE(second.GetMyDB()->isOpen());
    EXPECT_GE(second.GetMyDB()->TableDefs().Count(), 2);
}

TEST_F(CMyDBTest, SetMyDBReplacesTheReferenceWithoutClosingEither) {
    makeDatabase();
    CMyDB opened;
    opened.MyDBOpen();
    CMyDB other;
    // Only the reference is passed on: both handles now name the same open database.
    other.SetMyDB(opened.GetMyDB());
    EXPECT_EQ(other.GetMyDB(), opened.GetMyDB());
    EXPECT_TRUE(opened.GetMyDB()->isOpen());
}

TEST_F(CMyDBTest, OpeningAMissingFileFailsAndTheHandleStaysClosed) {
    CMyDB db;
    EXPECT_EQ(raisedError([&] { db.MyDBOpen(); }).number(), engine::kFileNotFound);
    // A failed open leaves no half-open database behind, so the close that follows has nothing to
    // do.
    EXPECT_EQ(db.GetMyDB(), nullptr);
    db.MyDBClose();
}

TEST_F(CMyDBTest, MakeDBCreatesTheFileWithBothTablesTheLocaleAndNoRows) {
    CMyDB db;
    db.MakeDB();
    EXPECT_FALSE(db.GetMyDB()->isOpen()) << "MakeDB closes its database";

    EXPECT_EQ(tables(), (SqliteFile::Rows{{"path"}, {"setup"}}));
    EXPECT_EQ(columns("setup"), (SqliteFile::Rows{{"sname", "TEXT(20)"}, {"sval", "TEXT(80)"}}));
    EXPECT_EQ(columns("path"),
              (SqliteFile::Rows{{"pno", "INTEGER"}, {"pname", "TEXT(20)"}, {"pval", "TEXT(80)"}}));
    // SQLite keeps the text of each CREATE statement, so the blanks inside it can be compared.
    // Descending order puts setup before path.
    EXPECT_EQ(SqliteFile::query(exe.databaseFile(),
                                "SELECT sql FROM sqlite_master WHERE name IN ('setup', 'path') "
                                "ORDER BY name DESC"),
              (SqliteFile::Rows{{"CREATE TABLE setup (    sname TEXT(20),    sval  TEXT(80))"},
                                {"CREATE TABLE path (    pno Integer,    pname TEXT(20),    pval  "
                                 "TEXT(80))"}}))
        << "the statements as written, blank for blank";
    EXPECT_EQ(SqliteFile::query(exe.databaseFile(), "SELECT count(*) FROM path"),
              (SqliteFile::Rows{{"0"}}));

    // MakeDB has closed its database, so a new handle opens the file and the locale is read from
    // what was stored.
    CMyDB reader;
    reader.MyDBOpen();
    EXPECT_EQ(reader.GetMyDB()->Locale(), ";LANGID=0x0412;CP=949;COUNTRY=0");
}

TEST_F(CMyDBTest, MakeDBOnACompleteFileChangesNothing) {
    makeDatabase();
    // The added row shows that a second MakeDB keeps the contents. Comparing the bytes is
    // stricter, as it would also show tables rewritten with the same data.
    SqliteFile::exec(exe.databaseFile(), "INSERT INTO path VALUES (7, 'x', 'C:\\x.exe')");
    const std::string before = readBytes(exe.databaseFile());
    makeDatabase();
    EXPECT_EQ(readBytes(exe.databaseFile()), before);
}

TEST_F(CMyDBTest, MakeDBCreatesOnlyTheMissingTablesAndComparesNoSchema) {
    struct Case {
        const char* name;
        const char* existing;
        SqliteFile::Rows createdColumnsOfPath;
        SqliteFile::Rows createdColumnsOfSetup;
    };
    // A table MakeDB creates has these columns, while one that was there before keeps its single
    // foreign column. Thus "path only" expects the foreign column in path and the usual two in
    // setup.
    const SqliteFile::Rows ours{{"pno", "INTEGER"}, {"pname", "TEXT(20)"}, {"pval", "TEXT(80)"}};
    const SqliteFile::Rows oursSetup{{"sname", "TEXT(20)"}, {"sval", "TEXT(80)"}};
    const SqliteFile::Rows foreign{{"a", "TEXT"}};
    // In the "capitals" row, PATH and Setup must count as the existing tables. Creating and
    // dropping a table in the last row leaves a real database file without any.
    const Case cases[] = {
        {"path only", "CREATE TABLE path (a TEXT)", foreign, oursSetup},
        {"setup only", "CREATE TABLE setup (a TEXT)", ours, foreign},
        {"capitals", "CREATE TABLE PATH (a TEXT); CREATE TABLE Setup (a TEXT)", foreign, foreign},
        {"no table of its own", "CREATE TABLE other (a TEXT); DROP TABLE other", ours, oursSetup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file of the row before has to go, or its tables would still be there when this row
        // creates its own.
        std::filesystem::remove(exe.databaseFile());
        SqliteFile::exec(exe.databaseFile(), c.existing);
        makeDatabase();
        EXPECT_EQ(columns("path"), c.createdColumnsOfPath);
        EXPECT_EQ(columns("setup"), c.createdColumnsOfSetup);
    }
}

TEST_F(CMyDBTest, MakeDBFailsWhereAFolderHasTheFilesName) {
    std::filesystem::create_directory(exe.databaseFile());
    // A folder cannot be opened as a database, yet it takes up the name, so the error is the one
    // for a database that exists. The folder itself has to stay.
    EXPECT_EQ(makeDBErrorNumber(), engine::kDatabaseExists);
    EXPECT_TRUE(std::filesystem::is_directory(exe.databaseFile()));
}

TEST_F(CMyDBTest, MakeDBLeavesAFileThatIsNoDatabaseByteForByte) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The fifteen characters and the null byte are the start of a real SQLite file, and what
    // follows fits no valid header. The null is added separately, because a string built from a
    // literal would stop in front of it.
    std::string damaged = "SQLite format 3";
    damaged += '\0';
    damaged += std::string(4096, '\x5a');
    const Case cases[] = {
        {"text file", "menu entries, one a line\n"},
        {"damaged database", damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(exe.databaseFile(), c.bytes);
        EXPECT_EQ(makeDBErrorNumber(), engine::kUnrecognizedFormat);
        // The file may hold someone's data, so refusing it is not enough: no byte of it may have
        // changed.
        EXPECT_EQ(readBytes(exe.databaseFile()), c.bytes);
    }
}

// Whether both copies find the file missing depends on timing: when they do,
// the engine refuses one of them; otherwise both complete.
TEST_F(CMyDBTest, OfTwoCopiesStartingTogetherOneCompletesAndAnyOtherFindsTheNameTaken) {
    constexpr int kCopies = 2;
    // The pipe serves as a starting gate. Nothing is written to it: each child blocks in read
    // until the last write end is closed. That is why a child first closes its own copy, and the
    // parent releases both by closing the remaining one.
    int barrier[2];
    ASSERT_EQ(::pipe(barrier), 0);
    pid_t children[kCopies];
    for (pid_t& child : children) {
        child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            ::close(barrier[1]);
            char released;
            (void)::read(barrier[0], &released, 1);  // returns when the parent closes its end
            // The exit status carries the outcome to the parent: 0 for completed, 1 for refused
            // because the other copy had taken the name, 2 for any other error.
            const int number = makeDBErrorNumber();
            const bool refused =
                number == engine::kDatabaseExists || number == engine::kTableExists;
            ::_exit(number == 0 ? 0 : refused ? 1 : 2);
        }
    }
    ::close(barrier[0]);
    ::close(barrier[1]);
    int completed = 0;
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 2) << "a copy failed with an unexpected error";
        completed += WEXITSTATUS(status) == 0;
    }
    // One copy or both may complete. If the second begins after the first has finished, it finds
    // the tables in place and ends without an error too.
    EXPECT_GE(completed, 1);
    EXPECT_EQ(tables(), (SqliteFile::Rows{{"path"}, {"setup"}}));
}

TEST(UnprivilegedCMyDB, MakeDBInAReadOnlyFolderFailsAndCreatesNothing) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root passes every permission check";
    PlacedExecutable exe;
    // Only the owner's write permission is removed. The folder can still be entered and read, so
    // what fails is the creation of the file.
    std::filesystem::permissions(exe.folder().path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_NE(makeDBErrorNumber(), 0);
    EXPECT_FALSE(std::filesystem::exists(exe.databaseFile()));
}

TEST(UnprivilegedCMyDB, MakeDBOnAWriteProtectedFileWithATableMissingFails) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root passes every permission check";
    PlacedExecutable exe;
    // With path missing, MakeDB has something to write. If both tables were there, it would change
    // nothing and the protection would not be met.
    SqliteFile::exec(exe.databaseFile(), "CREATE TABLE setup (sname TEXT(20), sval TEXT(80))");
    std::filesystem::permissions(exe.databaseFile(), std::filesystem::perms::owner_read);
    const std::string before = readBytes(exe.databaseFile());
    // The test asks only for some error and fixes no number, then checks that the file is
    // unchanged.
    EXPECT_NE(makeDBErrorNumber(), 0);
    EXPECT_EQ(readBytes(exe.databaseFile()), before);
}

}  // namespace
