/*
 * Exercises creating and opening database files through the engine's default workspace, on real
 * files. Creation has to be all or nothing: a name already taken is refused, a new file appears
 * complete, and a failure leaves the folder as it was. Opening has to leave a refused file
 * unchanged and keep a journal mode set elsewhere. The tests act through EngineFile and then look
 * from outside the engine, with SqliteFile, raw sqlite3 connections, inotify and folder listings.
 * Where a race or a full disk is needed, forked children do the creating and report by exit status
 * or pipe.
 */
#include "platform/engine/Workspace.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "EngineFile.h"
#include "support/Raises.h"
#include "platform/engine/Database.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineError.h"
#include "platform/engine/Recordset.h"
#include "support/SqliteFile.h"

namespace {

namespace fs = std::filesystem;
using engine::Engine;

// Directory iteration has no fixed order; the set sorts the names, so two listings compare equal
// whenever the folder holds the same entries, side files included.
std::set<std::string> entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(Engine, DefaultWorkspaceIsItemZeroAndTheOnlyOne) {
    Engine& engine = Engine::DBEngine();
    EXPECT_EQ(&engine, &Engine::DBEngine());
    ASSERT_NE(engine.Workspaces(0), nullptr);
    EXPECT_EQ(engine.Workspaces(0), engine.Workspaces(0));
    EXPECT_TRUE(raises(engine::kItemNotFound, [&] { engine.Workspaces(1); }, {"1"}));
    EXPECT_TRUE(raises(engine::kItemNotFound, [&] { engine.Workspaces(-1); }));
}

// The error number of a creation in a forked child: 0 when it succeeds, -1
// for what is no engine error.
int createNumber(const EngineFile& file) {
    // No exception may leave this function: its callers are forked children, which would otherwise
    // unwind into their copy of the test runner instead of reaching _exit. Close stands inside the
    // try, so a failure there counts as a failed creation.
    try {
        file.create()->Close();
        return 0;
    } catch (const runtime::RuntimeError& error) {
        return error.number();
    } catch (...) {
        return -1;
    }
}

class WorkspaceTest : public ::testing::Test {
protected:
    EngineFile file;
};

TEST_F(WorkspaceTest, CreateRecordsTheLocaleAndReturnsTheDatabaseOpen) {
    const auto created = file.create();
    EXPECT_TRUE(created->isOpen());
    EXPECT_EQ(created->Name(), file.name());
    EXPECT_EQ(created->Locale(), EngineFile::kLocale);
    created->Close();

    // The first database is closed by now, so this locale has to come from the file and not from
    // the object that created it.
    EXPECT_EQ(file.open()->Locale(), EngineFile::kLocale);
    EXPECT_EQ(SqliteFile::query(file.host(), "PRAGMA journal_mode"),
              (SqliteFile::Rows{{"delete"}}));
    EXPECT_FALSE(fs::exists(file.host() + "-wal"));
}

TEST_F(WorkspaceTest, AFileMadeElsewhereHasNoLocale) {
    SqliteFile::exec(file.host(), "CREATE TABLE path (pno Integer)");
    EXPECT_EQ(file.open()->Locale(), "");
}

TEST_F(WorkspaceTest, CreateFailsWhereAnythingAtAllStandsAtTheName) {
    struct Case {
        const char* name;
        void (*place)(const std::string& at, const std::string& folder);
    };
    const Case cases[] = {
        {"file", [](const std::string& at,
                    const std::string&) { SqliteFile::exec(at, "CREATE TABLE t (a)"); }},
        {"folder", [](const std::string& at, const std::string&) { fs::create_directory(at); }},
        {"dangling link",
         [](const std::string& at, const std::string& folder) {
             // A check that follows links finds nothing here, because the target does not exist,
             // yet the name is taken and creation must still refuse it.
             fs::create_symlink(folder + "/none", at);
         }},
        {"link to a file",
         [](const std::string& at, const std::string& folder) {
             SqliteFile::exec(folder + "/other.db", "CREATE TABLE t (a)");
             fs::create_symlink(folder + "/other.db", at);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a file of its own, so what one case places cannot stand in the way of the
        // next.
        EngineFile place;
        c.place(place.host(), place.folder().host());
        // symlink_status looks at the link itself, while is_regular_file below follows it. In the
        // "link to a file" case the type is therefore that of the link and the bytes are those of
        // its target, so writing through the link would be noticed.
        const auto before = fs::symlink_status(place.host()).type();
        const std::string bytes = fs::is_regular_file(place.host()) ? place.bytes() : "";
        const auto placed = entries(place.folder().path());
        EXPECT_TRUE(raises(engine::kDatabaseExists, [&] { place.create(); }, {place.name()}));
        EXPECT_EQ(fs::symlink_status(place.host()).type(), before);
        EXPECT_EQ(entries(place.folder().path()), placed);
        if (!bytes.empty()) {
            EXPECT_EQ(place.bytes(), bytes);
        }
    }
}

TEST_F(WorkspaceTest, CreateInAMissingFolderRaisesInvalidPath) {
    // The folder "none" is never made, so the path fails at its parent. CreateDatabase is called
    // directly because the name differs from the one the fixture's file carries.
    const std::string name = file.folder().drive("none\\Lanternhold.mdb");
    EXPECT_TRUE(
        raises(engine::kInvalidPath,
               [&] { Engine::DBEngine().Workspaces(0)->CreateDatabase(name, EngineFile::kLocale); },
               {name}));
    EXPECT_TRUE(fs::is_empty(file.folder().path()));
}

TEST_F(WorkspaceTest, OfTwoProcessesCreatingOneFileTogetherExactlyOneSucceeds) {
    // The pipe is a starting gate: nothing is ever written to it, and closing its write end is the
    // signal.
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    pid_t children[2];
    for (pid_t& child : children) {
        child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            ::close(start[1]);
            // The read returns only when every copy of the write end is closed, so each child
            // drops its own first. Otherwise it would wait for itself.
            char go;
            // Both wait here until the parent closes its end, then race.
            [[maybe_unused]] const auto got = ::read(start[0], &go, 1);
            // An exit status keeps only eight bits, so the error number is folded into 0 for
            // created, 1 for refused because the file exists and 2 for anything else. _exit skips
            // the destructors and the rest of the test run, which belong to the parent.
            const int number = createNumber(file);
            ::_exit(number == 0 ? 0 : number == engine::kDatabaseExists ? 1 : 2);
        }
    }
    ::close(start[0]);
    ::close(start[1]);
    int succeeded = 0;
    int refused = 0;
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        succeeded += WEXITSTATUS(status) == 0;
        // A status of 2 adds to neither sum, so an unexpected error in a child shows as a missing
        // success or refusal below.
        refused += WEXITSTATUS(status) == 1;
    }
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(file.open()->Locale(), EngineFile::kLocale);
    EXPECT_EQ(entries(file.folder().path()), (std::set<std::string>{"Lanternhold.mdb"}))
        << "the refused process leaves nothing of its own";
}

// The file shows at its name only once it is whole: nothing is written to
// it there, and all that was written under other names is gone.
TEST_F(WorkspaceTest, ANewFileAppearsAtItsNameWhole) {
    // Non-blocking, so the read loop below ends once the queued events are used up instead of
    // waiting for more. The watch has to be in place before the file is created.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, file.folder().path().c_str(),
                                  IN_CREATE | IN_MODIFY | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO),
              0);
    const auto database = file.create();
    std::vector<std::uint32_t> atTheName;
    std::map<std::string, int> present;  // +1 created, -1 removed
    alignas(inotify_event) char buffer[64 * 1024];
    ssize_t size;
    while ((size = ::read(watch, buffer, sizeof buffer)) > 0) {
        for (ssize_t at = 0; at < size;) {
            // Events vary in length: a fixed header, then len bytes of padded name. The cursor
            // moves by both, and the buffer is aligned because it is read in place as this struct.
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            const std::string name = event->len > 0 ? event->name : "";
            if (name == "Lanternhold.mdb")
                atTheName.push_back(event->mask);
            else if (event->mask & (IN_CREATE | IN_MOVED_TO))
                ++present[name];
            else if (event->mask & (IN_DELETE | IN_MOVED_FROM))
                --present[name];
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    ::close(watch);

    // One bare IN_CREATE is what a hard link to a finished file produces. Writing at the name
    // would add IN_MODIFY, and a rename into place would give IN_MOVED_TO, so either fails here.
    EXPECT_EQ(atTheName, (std::vector<std::uint32_t>{IN_CREATE}));
    // A temporary name that is created and later removed counts +1 and then -1, ending at 0; one
    // left behind stays at 1.
    for (const auto& [name, count] : present)
        EXPECT_EQ(count, 0) << name;
    EXPECT_EQ(entries(file.folder().path()), (std::set<std::string>{"Lanternhold.mdb"}));
    EXPECT_EQ(database->Locale(), EngineFile::kLocale);
}

// A full disk while the new file is written, simulated in a child process
// whose file size limit of 0 fails every write to a file.
TEST_F(WorkspaceTest, ACreationThatFailsWhileWritingLeavesNothingBehind) {
    int result[2];
    ASSERT_EQ(::pipe(result), 0);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ::close(result[0]);
        ::signal(SIGXFSZ, SIG_IGN);
        // A write past the limit raises SIGXFSZ, which would kill the child. With the signal
        // ignored the write fails with an error that the engine can report. The limit holds in the
        // child alone, so the parent can still create the file afterwards.
        const rlimit none{0, 0};
        // -2 marks a limit that could not be set, apart from the -1 of createNumber.
        const int number = ::setrlimit(RLIMIT_FSIZE, &none) == 0 ? createNumber(file) : -2;
        // The file size limit does not apply to pipes, so the number still gets through, and
        // whole, which an exit status could not promise.
        [[maybe_unused]] const auto written = ::write(result[1], &number, sizeof number);
        ::_exit(0);
    }
    ::close(result[1]);
    int number = 0;
    EXPECT_EQ(::read(result[0], &number, sizeof number), static_cast<ssize_t>(sizeof number));
    ::close(result[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    EXPECT_EQ(number, engine::kDiskOrNetworkError);
    EXPECT_TRUE(fs::is_empty(file.folder().path()));
    EXPECT_EQ(file.create()->Locale(), EngineFile::kLocale) << "the name is still free";
}

TEST_F(WorkspaceTest, OpenNeverCreatesAndRefusesAFolder) {
    EXPECT_TRUE(raises(engine::kFileNotFound, [&] { file.open(); }, {file.name()}));
    EXPECT_FALSE(fs::exists(file.host()));
    fs::create_directory(file.host());
    // A folder at the name gives the same error as no file at all.
    EXPECT_TRUE(raises(engine::kFileNotFound, [&] { file.open(); }, {file.name()}));
}

TEST_F(WorkspaceTest, OpenRefusesAFileThatIsNoIntactDatabaseAndLeavesItByteForByte) {
    {
        const auto database = file.withPathRows("(1, 'a', 'C:\\a.exe')");
        database->Execute(EngineFile::kSetupTable);
    }
    const std::string valid = file.bytes();
    // The cases below cut this file at 50, 100 and 1000 bytes, so it must be larger than that for
    // the cuts to mean anything.
    ASSERT_GT(valid.size(), 4096u);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // SQLite's header is the first 100 bytes. Keeping those and filling the rest with Z gives a
    // file that looks right until its pages are read, so a look at the header alone would accept
    // it.
    const Case cases[] = {
        {"empty file", ""},
        {"text file", "menu entries, one a line\n"},
        {"valid header, garbage pages",
         valid.substr(0, 100) + std::string(valid.size() - 100, 'Z')},
        {"truncated inside the first page", valid.substr(0, 1000)},
        {"truncated inside the header", valid.substr(0, 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        file.setBytes(c.bytes);
        EXPECT_TRUE(raises(engine::kUnrecognizedFormat, [&] { file.open(); }, {file.name()}));
        EXPECT_EQ(file.bytes(), c.bytes);
        EXPECT_FALSE(fs::exists(file.host() + "-journal"));
        EXPECT_EQ(file.descriptors(), 0) << "the failed open leaves no connection behind";
    }
}

TEST_F(WorkspaceTest, OpenFailsAtOnceOnAFileHeldExclusivelyByAnotherConnection) {
    file.withPathRows("");
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.host().c_str(), &holder), SQLITE_OK);
    // BEGIN EXCLUSIVE takes the lock at once and, with a rollback journal, keeps even readers out
    // until the COMMIT below.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE; INSERT INTO path VALUES (1, 'held', NULL)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);

    EXPECT_TRUE(raises(engine::kCannotOpen, [&] { file.open(); }, {file.name(), "locked"}));

    ASSERT_EQ(sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(holder);
    const auto rs = file.open()->OpenRecordset("path");
    EXPECT_EQ(rs->Fields("pname").Value(), engine::Variant("held"));
}

// Another SQLite tool may have switched the file to WAL; the editor's grid
// may hold a connection on it meanwhile.
TEST_F(WorkspaceTest, OpenKeepsTheJournalModeOfAFileHeldInWalByAnotherConnection) {
    file.withPathRows("(1, 'a', 'C:\\a.exe')");
    ASSERT_EQ(SqliteFile::query(file.host(), "PRAGMA journal_mode=WAL"),
              (SqliteFile::Rows{{"wal"}}));
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.host().c_str(), &raw), SQLITE_OK);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> holder(raw, sqlite3_close);
    // sqlite3_open does not read the file yet; this query does, so the holder really is attached
    // to the WAL file while the engine opens it.
    ASSERT_EQ(sqlite3_exec(raw, "SELECT count(*) FROM path", nullptr, nullptr, nullptr), SQLITE_OK);

    {
        const auto database = file.open();
        const auto rs = database->OpenRecordset("path");
        EXPECT_EQ(rs->Fields("pname").Value(), engine::Variant("a"));
        database->Execute("UPDATE path SET pname = 'b'");
    }
    // WAL mode is stored in the file, so a fresh connection shows whether the engine switched it.
    EXPECT_EQ(SqliteFile::query(file.host(), "PRAGMA journal_mode"), (SqliteFile::Rows{{"wal"}}));
    EXPECT_EQ(SqliteFile::query(file.host(), "SELECT pname FROM path"), (SqliteFile::Rows{{"b"}}));
}

TEST(UnprivilegedWorkspace, CreateInAReadOnlyFolderFailsAndCreatesNothing) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root passes every permission check";
    EngineFile file;
    // Making a new entry needs write permission on the folder, so taking it from the owner stops
    // the creation.
    fs::permissions(file.folder().path(), fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_TRUE(
        raises(engine::kCannotOpen, [&] { file.create(); }, {file.name(), "Permission denied"}));
    EXPECT_TRUE(fs::is_empty(file.folder().path()));
}

// A write-protected file opens read-only: it reads as ever, and every write
// is refused at once without touching the file.
TEST(UnprivilegedWorkspace, AWriteProtectedFileOpensForReadingAndRefusesEveryWrite) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root passes every permission check";
    EngineFile file;
    file.withPathRows("(1, 'a', 'C:\\a.exe')");
    fs::permissions(file.host(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = file.bytes();

    const auto database = file.open();
    const auto rs = database->OpenRecordset("path");
    EXPECT_EQ(rs->Fields("pname").Value(), engine::Variant("a"));
    EXPECT_TRUE(raises(engine::kReadOnly, [&] { database->Execute(EngineFile::kSetupTable); },
                       {file.name()}));
    // Edit and SetValue succeed on a read-only file; the refusal comes with Update, and the edit
    // stays pending after it.
    rs->Edit();
    rs->Fields("pname").SetValue("b");
    EXPECT_TRUE(raises(engine::kReadOnly, [&] { rs->Update(); }, {file.name()}));
    EXPECT_TRUE(rs->isEditing());
    database->Close();
    EXPECT_EQ(file.bytes(), before);
}

}  // namespace
