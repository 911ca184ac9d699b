/*
 * Launches entries by number through the text box and checks how the stored path is taken apart,
 * which program runs with which arguments, and where the launcher's own working directory ends up.
 * The window is started before a test stores its data: paths are read at the launch, but captions
 * are read when the window loads, so a test that renames an entry calls reloadCaptions() to bring
 * the label in line. The row is found through the label's caption, not its number, which is why
 * renamed, empty, quoted and duplicate captions have tests of their own.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LauncherFixture.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Every launch here chooses entry 3.
constexpr int kRow = 3;

class ManageMainLaunchTest : public LauncherFixture {
protected:
    void SetUp() override { start(); }

    void launch() {
        // A launch changes the directory of this very process and errors pile up in the boxes, so
        // both are reset to keep one case from answering for another.
        dialogs.boxes.clear();
        fs::current_path(programs.host("before"));
        enter("3");
    }
};

TEST_F(ManageMainLaunchTest, StartsTheProgramFromItsOwnFolderWithTheStoredArguments) {
    struct Case {
        const char* name;
        std::string folder;
        std::string program;
        std::string arguments;  // stored after the file name
        std::vector<std::string> expected;
    };
    // The text after the file name is split at blanks and passed on literally: " ; $(touch made) |
    // touch made" arrives as six arguments. Each non-empty arguments value brings its own leading
    // blank, because it is appended directly to the path.
    const Case cases[] = {
        {"worked example", "A/B", "x.exe", "", {}},
        {"folder with a blank", "My Tools", "x.exe", "", {}},
        {"stored arguments", "A", "x.exe", " /p", {"/p"}},
        // Reaching a shell would run the touches in the working directory.
        {"shell metacharacters",
         "m;$(touch made)|n",
         "p;`id`|q",
         " ; $(touch made) | touch made",
         {";", "$(touch", "made)", "|", "touch", "made"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordingProgram started = program(c.folder, c.program);
        storePath(kRow, drive(c.folder, c.program) + c.arguments);
        launch();
        const RecordingProgram::Record record = takeRecord(started);
        EXPECT_EQ(record.program, host(c.folder) + "/" + c.program);
        EXPECT_EQ(record.workingDirectory, host(c.folder));
        EXPECT_EQ(record.arguments, c.expected);
        // The launcher moves into the folder itself; the program's own working directory was
        // checked separately above.
        EXPECT_EQ(workingDirectory(), host(c.folder));
        EXPECT_FALSE(fs::exists(programs.host(c.folder + "/made")));
        EXPECT_EQ(reported(), std::vector<int>{});
    }
}

TEST_F(ManageMainLaunchTest, TheDrivePrefixIsTwoCharactersHoweverManyBytesTheyTake) {
    const RecordingProgram started = program("A");
    const std::string path = drive("A", "x.exe");
    // substr(2) removes "C:", and the new prefix is again two characters but four bytes, since 가
    // takes three in UTF-8. Cutting two bytes instead would leave part of that character in front
    // of the folder.
    storePath(kRow, "C가" + path.substr(2));
    launch();
    EXPECT_EQ(takeRecord(started).workingDirectory, host("A"));
    EXPECT_EQ(reported(), std::vector<int>{});
}

TEST_F(ManageMainLaunchTest, AFailureIsReportedAndLeavesTheDirectoryWhereTheLaunchGotTo) {
    fs::create_directory(programs.host("A"));
    std::ofstream(programs.host("A/plain.txt")) << "no program\n";
    struct Case {
        const char* name;
        std::optional<std::string> path;
        int number;
        std::string directoryAfter;
        std::string mentioned;
    };
    // The path is split at its last backslash, the folder is entered, and then the program is
    // started. A failure up to the folder therefore leaves "before", and a later one leaves "A".
    // With "x.exe C:\f.txt" the last backslash lies in the arguments, so the folder sought ends in
    // "x.exe C:" and is missing. With a trailing backslash the folder is entered before the empty
    // program name fails.
    const Case cases[] = {
        {"null path", std::nullopt, 94, "before", "Null"},
        {"empty path", "", 5, "before", ""},
        {"no backslash", "x.exe", 5, "before", ""},
        {"forward slashes", "C:" + programs.host("A") + "/x.exe", 5, "before", ""},
        {"trailing backslash", drive("A", ""), 5, "A", ""},
        {"drive root", "C:\\x.exe", 76, "before", ""},
        {"network path", "\\\\server\\share\\x.exe", 68, "before", ""},
        {"unavailable drive", "D:\\x.exe", 68, "before", "'D'"},
        {"wide first character", "가:\\x.exe", 68, "before", "'가'"},
        {"missing folder", drive("missing", "x.exe"), 76, "before", "missing"},
        {"backslash in the arguments", drive("A", "x.exe C:\\f.txt"), 76, "before", "x.exe C:"},
        {"program not found", drive("A", "nothing.exe"), 53, "A", "nothing.exe"},
        {"file that is no program", drive("A", "plain.txt"), 75, "A", "plain.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storePath(kRow, c.path);
        launch();
        EXPECT_EQ(reported(), std::vector<int>{c.number});
        // EXPECT_EQ does not end the test, so without this guard a case that reported nothing
        // would index an empty vector. An empty "mentioned" matches any prompt.
        if (!dialogs.boxes.empty()) {
            EXPECT_EQ(dialogs.boxes[0].title, "Lanternhold");
            EXPECT_THAT(dialogs.boxes[0].prompt, HasSubstr(c.mentioned));
        }
        EXPECT_EQ(workingDirectory(), host(c.directoryAfter));
    }
}

TEST_F(ManageMainLaunchTest, ACaptionWithoutARowStartsNothingAndReportsNothing) {
    // Changed in the table after the captions were loaded: the label's
    // caption no longer names any row.
    storeEntry(kRow, "renamed");
    launch();
    EXPECT_EQ(reported(), std::vector<int>{});
    EXPECT_EQ(workingDirectory(), host("before"));
}

TEST_F(ManageMainLaunchTest, TheCaptionIsComparedAsAValue) {
    const RecordingProgram started = program("quoted");
    storePath(kRow, drive("quoted", "x.exe"));
    // Spliced into the criteria, the last one would match the first row,
    // whose program is missing.
    for (const char* caption : {"it's", "say \"hi\"", "x' OR 'a'='a"}) {
        SCOPED_TRACE(caption);
        storeEntry(kRow, caption);
        // Without this the label would keep its old caption, and the lookup would find no row.
        reloadCaptions();
        launch();
        EXPECT_EQ(takeRecord(started).workingDirectory, host("quoted"));
        EXPECT_EQ(reported(), std::vector<int>{});
    }
}

TEST_F(ManageMainLaunchTest, AnEmptyCaptionFindsTheEmptyTextAndNeverANull) {
    // Gives a wrong match on row 1 a real program to start, so that the mistake would show as a
    // record from folder "null".
    program("null");
    const RecordingProgram empty = program("empty");
    storeEntry(kRow, "");
    storePath(kRow, drive("empty", "x.exe"));
    reloadCaptions();
    EXPECT_EQ(window.Label2(kRow).Caption(), "3. ") << "the digit, the dot and the blank stay";
    // An earlier row, nulled after the captions were read.
    SqliteFile::exec(executable.databaseFile(), "UPDATE path SET pname = NULL WHERE rowid = 1");
    // Row 1 comes before row 3, so it would win if NULL counted as equal to the empty caption.
    storePath(1, drive("null", "x.exe"));
    launch();
    EXPECT_EQ(takeRecord(empty).workingDirectory, host("empty"));
    EXPECT_EQ(reported(), std::vector<int>{});
}

TEST_F(ManageMainLaunchTest, OfTwoRowsWithOneCaptionTheFirstRowsProgramStarts) {
    const RecordingProgram first = program("first");
    program("second");
    storeEntry(2, "same");
    storePath(2, drive("first", "x.exe"));
    storeEntry(kRow, "same");
    storePath(kRow, drive("second", "x.exe"));
    reloadCaptions();
    // Labels 3 and 2 carry the same caption, so both choices find row 2 and the program stored in
    // row 3 is not started.
    for (const char* text : {"3", "2"}) {
        SCOPED_TRACE(text);
        enter(text);
        EXPECT_EQ(takeRecord(first).workingDirectory, host("first"));
    }
    EXPECT_EQ(reported(), std::vector<int>{});
}

TEST_F(ManageMainLaunchTest, EachLaunchSetsTheDirectoryAnew) {
    const RecordingProgram one = program("one");
    const RecordingProgram two = program("two");
    storePath(1, drive("one", "x.exe"));
    storePath(2, drive("two", "x.exe"));
    // enter() is used instead of launch() so that the directory is not reset in between: each
    // launch begins in the folder the last one left, and the third has to return to "one".
    for (const auto& [text, folder, started] :
         {std::tuple{"1", "one", &one}, std::tuple{"2", "two", &two},
          std::tuple{"1", "one", &one}}) {
        SCOPED_TRACE(folder);
        enter(text);
        EXPECT_EQ(takeRecord(*started).workingDirectory, host(folder));
        EXPECT_EQ(workingDirectory(), host(folder));
    }
    EXPECT_EQ(reported(), std::vector<int>{});
}

}  // namespace
