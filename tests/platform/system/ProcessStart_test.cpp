/*
 * Starts real programs through ProcessStart::Shell and checks what reaches them. Recording
 * programs note their path, arguments, working directory, descriptors, signals, session and
 * environment, and the tests wait for that record and compare it. Many launches go through
 * launchFrom, which sets the drive and the folder first, as both decide where a bare program name
 * is found. Other tests read /proc to see that ended children are reaped and failed starts leave
 * no thread. Working directory, PATH and signal state belong to the process, so they have to be
 * put back afterwards.
 */
#include "platform/system/ProcessStart.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/CurrentDirectory.h"
#include "platform/system/LaunchEnvironment.h"
#include "support/RaisedError.h"
#include "support/RecordingProgram.h"
#include "support/TempFolder.h"
#include "support/WorkingDirectoryKeeper.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A signal set is shown as sixteen hexadecimal digits, one bit for each of 64 signals, so the
// empty set is sixteen zeros.
constexpr const char* kNoSignals = "0000000000000000";

// A signal set as /proc shows it, without glibc's two internal signals (32
// and 33): its posix_spawn leaves them ignored in the child, and glibc sets
// its own handlers for them before it uses them.
std::string withoutInternalSignals(const std::string& mask) {
    char text[17];
    // Signal n has bit n - 1, so 32 and 33 are bits 31 and 32: the mask 0000000180000000 becomes
    // all zeros. Padding to sixteen digits allows the result to be compared with kNoSignals as
    // text.
    std::snprintf(text, sizeof text, "%016llx",
                  std::stoull(mask, nullptr, 16) & ~((1ULL << 31) | (1ULL << 32)));
    return text;
}

class ProcessStartTest : public ::testing::Test {
protected:
    ProcessStartTest() {
        // The value is copied, since a later setenv may invalidate the pointer. If PATH is unset
        // the optional stays empty, and the destructor then removes the variable instead of
        // leaving it set to an empty string.
        if (const char* path = ::getenv("PATH"))
            m_savedPath = path;
    }
    ~ProcessStartTest() override {
        if (m_savedPath)
            ::setenv("PATH", m_savedPath->c_str(), 1);
        else
            ::unsetenv("PATH");
    }

    // Symbolic links in the temporary folder's path are resolved, so the expected names do not
    // depend on how that folder is reached. Parts that do not exist yet are kept as given.
    std::string host(const std::string& name) const {
        return fs::weakly_canonical(folder.host(name)).string();
    }

    // A recording program in a folder of the temporary folder.
    RecordingProgram program(const std::string& folderName, const std::string& programName) {
        // An existing folder is no error here, so several programs can be put into the same one.
        fs::create_directories(folder.host(folderName));
        // The programs of one test share a single record file. A test that starts two of them has
        // to remove the record in between.
        return RecordingProgram(folder.host(folderName + "/" + programName), folder.host("record"));
    }

    // Makes the folder current as a launch does, then starts the command line.
    pid_t launchFrom(const std::string& folderName, const std::string& commandLine) {
        CurrentDirectory::ChDrive("C");
        // Cutting two characters removes the letter and colon, so the folder is given without its
        // drive, which the line before has chosen.
        CurrentDirectory::ChDir(folder.drive(folderName).substr(2));
        return ProcessStart::Shell(commandLine, ProcessStart::SW_SHOWNORMAL);
    }

    const WorkingDirectoryKeeper keeper;
    const TempFolder folder;

private:
    std::optional<std::string> m_savedPath;
};

TEST_F(ProcessStartTest, StartsFromAFolderWithABlankWithItsStoredArguments) {
    const RecordingProgram x = program("My Tools", "x.exe");
    const pid_t child = launchFrom("My Tools", "x.exe /p");
    // The program runs beside the test, so its record has to be awaited before anything can be
    // compared.
    const RecordingProgram::Record record = x.waitForRecord();
    EXPECT_EQ(record.program, host("My Tools/x.exe"));
    EXPECT_EQ(record.workingDirectory, host("My Tools"));
    EXPECT_EQ(record.arguments, std::vector<std::string>{"/p"});
    // Shell must return the id of the program itself, not that of a process in between.
    EXPECT_EQ(record.pid, std::to_string(child));
}

TEST_F(ProcessStartTest, ArgumentsReachTheProgramLiterallyWithoutAShell) {
    const RecordingProgram x = program("bin", "x.exe");
    // Each special form would leave a file named made in bin if a shell saw the line. Only the
    // splitting rules may act: "a b" becomes one word, c\"d becomes c"d, and single quotes and the
    // star arrive unchanged.
    launchFrom("bin", R"(x.exe ; $(touch made) | `touch made` >made "a b" c\"d 'e' *)");
    const RecordingProgram::Record record = x.waitForRecord();
    const std::vector<std::string> expected = {
        ";", "$(touch", "made)", "|", "`touch", "made`", ">made", "a b", R"(c"d)", "'e'", "*"};
    EXPECT_EQ(record.arguments, expected);
    EXPECT_FALSE(fs::exists(folder.host("bin/made")));
}

TEST_F(ProcessStartTest, ProgramNamedWithItsFolder) {
    const RecordingProgram x = program("My Tools", "x.exe");
    fs::create_directory(folder.host("elsewhere"));
    // The program lies in one folder while another is current. Its path needs the quotes because
    // of the blank, and the program must run in the current folder, not in its own.
    launchFrom("elsewhere", "\"" + folder.drive("My Tools") + "\\x.exe\" /q");
    const RecordingProgram::Record record = x.waitForRecord();
    EXPECT_EQ(record.program, host("My Tools/x.exe"));
    EXPECT_EQ(record.workingDirectory, host("elsewhere"));
    EXPECT_EQ(record.arguments, std::vector<std::string>{"/q"});
}

TEST_F(ProcessStartTest, CurrentDirectoryIsSearchedBeforePath) {
    const RecordingProgram here = program("here", "tool");
    const RecordingProgram onPath = program("onPath", "tool");
    fs::create_directory(folder.host("elsewhere"));
    ::setenv("PATH", (folder.host("onPath") + ":" + ::getenv("PATH")).c_str(), 1);

    // Both folders offer a program named tool, so the recorded path tells which was chosen. From
    // "here" the current folder wins over PATH; "elsewhere" has no such file, so the search goes
    // on to PATH.
    launchFrom("here", "tool");
    EXPECT_EQ(here.waitForRecord().program, host("here/tool"));
    // A record left by the first program would satisfy the second wait at once.
    fs::remove(folder.host("record"));
    launchFrom("elsewhere", "tool");
    EXPECT_EQ(onPath.waitForRecord().program, host("onPath/tool"));
}

TEST_F(ProcessStartTest, FailuresRaiseErrorsNamingTheProgram) {
    // The files made here fail for different reasons. sub.exe is a folder, plain.exe has no
    // execute permission, and garbage.exe has the permission but is in no format the system can
    // run.
    fs::create_directories(folder.host("bin/sub.exe"));
    std::ofstream(folder.host("bin/plain.exe")) << "#!/bin/sh\n";
    std::ofstream(folder.host("bin/garbage.exe")) << std::string("\x7f\x01\x02\x03garbage", 11);
    fs::permissions(folder.host("bin/garbage.exe"), fs::perms::owner_all);
    // The pipe gets the execute permission, so it must be refused for its type and not for its
    // mode.
    ASSERT_EQ(::mkfifo(folder.host("bin/fifo.exe").c_str(), 0700), 0);
    const struct {
        const char* name;
        std::string commandLine;
        int number;
        // Text the message has to contain. The rows for files not found give the beginning up to
        // the closing quote, which fixes the name exactly as it was written, with its drive or
        // without.
        std::string named;
    } rows[] = {
        {"emptyLine", "", runtime::kInvalidProcedureCall, "empty"},
        {"blankLine", " \t ", runtime::kInvalidProcedureCall, "empty"},
        {"notFound", "lanternhold-missing.exe /p", runtime::kFileNotFound,
         "File not found: 'lanternhold-missing.exe'"},
        {"notFoundInFolder", folder.drive("bin") + R"(\missing.exe)", runtime::kFileNotFound,
         "File not found: '" + folder.drive("bin") + R"(\missing.exe')"},
        {"emptyProgramName", R"("" /p)", runtime::kFileNotFound, "File not found: ''"},
        {"notExecutable", "plain.exe", runtime::kPathFileAccessError, "'plain.exe'"},
        {"folder", "sub.exe", runtime::kPathFileAccessError, "'sub.exe'"},
        {"fifo", "fifo.exe", runtime::kPathFileAccessError, "'fifo.exe'"},
        {"notAProgram", "garbage.exe", runtime::kPathFileAccessError, "'garbage.exe'"},
        {"otherDrive", R"(D:\x.exe)", runtime::kDeviceUnavailable, "D:"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const runtime::RuntimeError error =
            raisedError([&] { launchFrom("bin", row.commandLine); });
        EXPECT_EQ(error.number(), row.number);
        EXPECT_NE(error.text().find(row.named), std::string::npos) << error.text();
    }
}

TEST_F(ProcessStartTest, UnknownWindowStyleIsInvalid) {
    // The program exists and could be started, so the error can come only from the window style.
    const RecordingProgram x = program("bin", "x.exe");
    for (int style : {-1, 5, 7}) {
        SCOPED_TRACE(style);
        EXPECT_EQ(raisedError([&] {
                      ProcessStart::Shell(folder.drive("bin") + R"(\x.exe)", style);
                  }).number(),
                  runtime::kInvalidProcedureCall);
    }
}

TEST_F(ProcessStartTest, OnlyStandardDescriptorsReachTheProgram) {
    const RecordingProgram x = program("bin", "x.exe");
    std::vector<int> open;
    // Opened without the close-on-exec flag, these descriptors and the pipe below would pass into
    // the program unless the start itself keeps them back.
    for (int i = 0; i < 3; ++i)
        open.push_back(::open(folder.host("bin/x.exe").c_str(), O_RDONLY));
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    open.insert(open.end(), {pipe[0], pipe[1]});

    launchFrom("bin", "x.exe");
    const RecordingProgram::Record record = x.waitForRecord();
    // They are closed only after the record has arrived, so they were open in this process during
    // the whole start.
    for (int fd : open)
        ::close(fd);
    EXPECT_EQ(
        record.descriptors.count(0) + record.descriptors.count(1) + record.descriptors.count(2),
        3u);
    // Beside 0 to 2, ls sees only its own listing of /proc/self/fd.
    for (const auto& [fd, target] : record.descriptors) {
        if (fd > 2) {
            EXPECT_TRUE(target.starts_with("/proc/") && target.ends_with("/fd"))
                << "descriptor " << fd << " -> " << target;
        }
    }
}

TEST_F(ProcessStartTest, SignalsAreUnblockedAndDefault) {
    sigset_t blocked, saved;
    ::sigemptyset(&blocked);
    // Blocked signals and ignored ones both survive the start of a new program. Without a reset in
    // between, it would begin deaf to SIGTERM, blocked here, and to SIGINT, ignored below.
    for (int signal : {SIGUSR1, SIGTERM, SIGHUP, SIGCHLD})
        ::sigaddset(&blocked, signal);
    ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &blocked, &saved), 0);
    // Signal dispositions belong to the whole process, so the old ones are kept and put back once
    // the record is there.
    const auto savedPipe = ::signal(SIGPIPE, SIG_IGN);
    const auto savedInterrupt = ::signal(SIGINT, SIG_IGN);

    const RecordingProgram x = program("bin", "x.exe");
    launchFrom("bin", "x.exe");
    const RecordingProgram::Record record = x.waitForRecord();
    ::signal(SIGPIPE, savedPipe);
    ::signal(SIGINT, savedInterrupt);
    ::pthread_sigmask(SIG_SETMASK, &saved, nullptr);
    EXPECT_EQ(record.blockedSignals, kNoSignals);
    EXPECT_EQ(withoutInternalSignals(record.ignoredSignals), kNoSignals) << record.ignoredSignals;
}

TEST_F(ProcessStartTest, ProgramLeadsASessionOfItsOwn) {
    const RecordingProgram x = program("bin", "x.exe");
    const pid_t child = launchFrom("bin", "x.exe");
    const RecordingProgram::Record record = x.waitForRecord();
    EXPECT_EQ(record.pid, std::to_string(child));
    // A session's id is the process id of its leader, so equal values show that the program leads
    // the session. The next check shows that it is not the launcher's.
    EXPECT_EQ(record.sessionId, record.pid);
    EXPECT_NE(record.sessionId, std::to_string(::getsid(0)));
}

struct Children {
    int all = 0;
    // Zombies are counted in the total too, so a total of zero means that no child is running and
    // none waits to be reaped.
    int zombies = 0;
};

// This process's children, from their entries in /proc.
Children childrenOfThisProcess() {
    Children children;
    // If /proc cannot be opened, the error code makes the loop empty instead of raising an
    // exception, and both counts stay zero.
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator("/proc", ignored)) {
        std::ifstream file(entry.path() / "stat");
        std::string stat;
        // Entries that are no processes have no such line, and a process may end between the
        // listing and the reading. Both are passed over.
        if (!std::getline(file, stat) || stat.rfind(") ") == std::string::npos)
            continue;
        // The program name stands in parentheses and may itself contain blanks and parentheses, so
        // the fields are read after the last one: "42 (a) b) S 7" gives state S and parent 7.
        std::istringstream fields(stat.substr(stat.rfind(") ") + 2));
        char state = 0;
        pid_t parent = 0;
        if (fields >> state >> parent && parent == ::getpid()) {
            ++children.all;
            children.zombies += state == 'Z';
        }
    }
    return children;
}

TEST_F(ProcessStartTest, NoZombieIsLeftAfterABurstOfLaunches) {
    fs::create_directory(folder.host("bin"));
    // This program ends at once and writes no record, so many launches finish close together.
    std::ofstream(folder.host("bin/quick.exe")) << "#!/bin/sh\nexit 0\n";
    fs::permissions(folder.host("bin/quick.exe"), fs::perms::owner_all);
    for (int i = 0; i < 50; ++i)
        launchFrom("bin", "quick.exe");

    // Children are reaped beside the test, so the count is polled with a time limit. The loop
    // waits for no children at all, since one still running could become a zombie later.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    Children children = childrenOfThisProcess();
    while (children.all > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
        children = childrenOfThisProcess();
    }
    EXPECT_EQ(children.zombies, 0);
    EXPECT_EQ(children.all, 0);
}

// What the helper program printed for the command line, once it ended.
std::string outputOfShellUnderThreadLimit(const std::string& commandLine) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return "no pipe";
    const pid_t helper = ::fork();
    // The child only redirects its output and becomes the helper. If that fails, _exit ends it
    // without running the exit handlers or flushing the buffers copied from the test process.
    if (helper == 0) {
        ::dup2(pipe[1], STDOUT_FILENO);
        ::close(pipe[0]);
        ::close(pipe[1]);
        const char* path = LANTERNHOLD_SHELL_UNDER_THREAD_LIMIT;
        ::execl(path, path, commandLine.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipe[1]);
    std::string output;
    char buffer[256];
    // Reading ends when the last write end is closed, which is why the parent has closed its own.
    // It comes before waitpid, so a helper with more output than the pipe holds cannot block
    // forever.
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(helper, &status, 0);
    // A helper that failed adds its status to the text, so the caller's comparison shows it. An
    // exec that failed, for example, gives "helper status 32512", which is 127 times 256.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        output += "helper status " + std::to_string(status);
    return output;
}

TEST_F(ProcessStartTest, NoProgramStartsWhenNoThreadCanBeMadeToReapIt) {
    const RecordingProgram x = program("bin", "x.exe");
    const std::string output = outputOfShellUnderThreadLimit(folder.drive("bin") + R"(\x.exe)");
    // The helper says this where its limit cannot be set up or does not stop a thread, and then
    // nothing has been tried.
    if (output.starts_with("unsupported"))
        GTEST_SKIP() << output;
    // Without a thread to wait for the program, the start has to fail as a whole. "children none"
    // means that the helper had no child left, neither running nor ended.
    EXPECT_TRUE(output.starts_with("raised 7 Out of memory: starting '")) << output;
    EXPECT_NE(output.find("x.exe'"), std::string::npos) << output;
    EXPECT_NE(output.find("children none"), std::string::npos) << output;
}

// This process's threads, from /proc.
int threadsOfThisProcess() {
    // The task folder has one entry for each thread, the calling one included.
    int threads = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/task")) {
        static_cast<void>(entry);
        ++threads;
    }
    return threads;
}

TEST_F(ProcessStartTest, AStartThatFailsLeavesNoWaitingThread) {
    fs::create_directory(folder.host("bin"));
    std::ofstream(folder.host("bin/garbage.exe")) << std::string("\x7f\x01\x02\x03garbage", 11);
    fs::permissions(folder.host("bin/garbage.exe"), fs::perms::owner_all);
    // Earlier tests' waiting threads may end meanwhile, but none may be added.
    const int before = threadsOfThisProcess();
    // Several failures in a row make a thread left behind by each stand out, even if an older one
    // ends in the meantime.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(raisedError([&] { launchFrom("bin", "garbage.exe"); }).number(),
                  runtime::kPathFileAccessError);
    EXPECT_LE(threadsOfThisProcess(), before);
}

TEST_F(ProcessStartTest, ProgramGetsTheUsersEnvironmentNotTheLaunchersOwn) {
    ::setenv("LANTERNHOLD_TEST_USER_ONLY", "user", 1);
    ::setenv("LANTERNHOLD_TEST_OWN_OVER_USER", "user", 1);
    // This variable has a user's value underneath and the next has none. The program must get the
    // user's value back for the first and must not see the second at all.
    LaunchEnvironment::setOwnVariable("LANTERNHOLD_TEST_OWN_OVER_USER", "launcher");
    LaunchEnvironment::setOwnVariable("LANTERNHOLD_TEST_OWN_ONLY", "launcher");
    EXPECT_STREQ(::getenv("LANTERNHOLD_TEST_OWN_OVER_USER"), "launcher");
    EXPECT_STREQ(::getenv("LANTERNHOLD_TEST_OWN_ONLY"), "launcher");

    const RecordingProgram x = program("bin", "x.exe");
    launchFrom("bin", "x.exe");
    const auto environment = x.waitForRecord().environment;
    EXPECT_EQ(environment.at("LANTERNHOLD_TEST_USER_ONLY"), "user");
    EXPECT_EQ(environment.at("LANTERNHOLD_TEST_OWN_OVER_USER"), "user");
    EXPECT_FALSE(environment.contains("LANTERNHOLD_TEST_OWN_ONLY"));
    // PATH was not changed through setOwnVariable, so it is passed on with its present value.
    EXPECT_EQ(environment.at("PATH"), ::getenv("PATH"));
}

}  // namespace
