/*
 * Checks ChDrive, ChDir and CurDir against the real working directory of the test process. The
 * fixture makes a folder with a blank in its name, and the tests enter it by drive path, host path
 * or relative name and ask the filesystem library where the process now is. Refused changes must
 * raise a certain error number and leave the process where it was.
 */
#include "platform/system/CurrentDirectory.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/RaisedError.h"
#include "support/TempFolder.h"
#include "support/WorkingDirectoryKeeper.h"

namespace {

namespace fs = std::filesystem;

class CurrentDirectoryTest : public ::testing::Test {
protected:
    CurrentDirectoryTest() { fs::create_directory(folder.host("My Tools")); }

    // The folder without its drive, as a launch takes it from a stored path.
    std::string withoutDrive(const std::string& name) const { return folder.drive(name).substr(2); }

    // The message must quote the target just as the caller passed it, so for an empty target two
    // quotes side by side are looked for. The directory is read before the attempt, to show that a
    // failed change moved nothing.
    void expectError(const std::string& target, int number) {
        const fs::path before = fs::current_path();
        const runtime::RuntimeError error = raisedError([&] { CurrentDirectory::ChDir(target); });
        EXPECT_EQ(error.number(), number);
        EXPECT_NE(error.text().find("'" + target + "'"), std::string::npos) << error.text();
        EXPECT_EQ(fs::current_path(), before);
    }

    // Declared before the folder, so it is constructed first and destroyed last: the keeper's
    // lifetime spans that of the temporary folder.
    WorkingDirectoryKeeper keeper;
    TempFolder folder;
};

TEST_F(CurrentDirectoryTest, ChDriveAcceptsDriveC) {
    // The argument may be a bare letter in either case or the whole path of a program.
    for (const char* drive : {"C", "c", R"(C:\A\x.exe)"}) {
        SCOPED_TRACE(drive);
        EXPECT_NO_THROW(CurrentDirectory::ChDrive(drive));
    }
}

TEST_F(CurrentDirectoryTest, ChDriveRefusesOtherDrives) {
    // A network path, a digit and an empty string carry no drive letter, yet they get the same
    // error as a real letter other than C.
    for (const char* drive : {"D", "z:", R"(\\server\share\x.exe)", "1", ""}) {
        SCOPED_TRACE(drive);
        const runtime::RuntimeError error = raisedError([&] { CurrentDirectory::ChDrive(drive); });
        EXPECT_EQ(error.number(), runtime::kDeviceUnavailable);
        EXPECT_NE(error.text().find(std::string("'") + drive + "'"), std::string::npos)
            << error.text();
    }
}

TEST_F(CurrentDirectoryTest, ChDirMovesTheProcess) {
    const struct {
        const char* name;
        std::string folder;
    } rows[] = {
        {"withoutDrive", withoutDrive("My Tools")},
        {"withDrive", folder.drive("My Tools")},
        {"forwardSlashes", folder.host("My Tools")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from the root. Otherwise a ChDir that did nothing would pass on the
        // directory left by the row before.
        fs::current_path("/");
        CurrentDirectory::ChDir(row.folder);
        // The system reports the working directory with symbolic links resolved, so the expected
        // path is resolved as well.
        EXPECT_EQ(fs::current_path(), fs::canonical(folder.host("My Tools")));
    }
}

TEST_F(CurrentDirectoryTest, ChDirRelativeToTheCurrentDirectory) {
    fs::current_path(folder.host());
    CurrentDirectory::ChDir("My Tools");
    EXPECT_EQ(fs::current_path(), fs::canonical(folder.host("My Tools")));
}

TEST_F(CurrentDirectoryTest, CurDirInDriveForm) {
    // The path goes in without a drive and comes back with one. The root keeps its closing
    // backslash, while a folder below it has none.
    CurrentDirectory::ChDir(withoutDrive("My Tools"));
    EXPECT_EQ(CurrentDirectory::CurDir(), folder.drive("My Tools"));
    CurrentDirectory::ChDir(R"(\)");
    EXPECT_EQ(CurrentDirectory::CurDir(), R"(C:\)");
}

TEST_F(CurrentDirectoryTest, ChDirToMissingEmptyOrFileIsPathNotFound) {
    // An entry that exists but is no folder must give the same error as a missing one. "C:" counts
    // like the empty string, as it names a drive but no folder on it.
    std::ofstream(folder.host("x.exe")) << "x";
    expectError(withoutDrive("missing"), runtime::kPathNotFound);
    expectError(withoutDrive("x.exe"), runtime::kPathNotFound);
    expectError("", runtime::kPathNotFound);
    expectError("C:", runtime::kPathNotFound);
}

TEST_F(CurrentDirectoryTest, ChDirOnAnotherDriveIsDeviceUnavailable) {
    const fs::path before = fs::current_path();
    EXPECT_EQ(raisedError([] { CurrentDirectory::ChDir(R"(D:\A)"); }).number(),
              runtime::kDeviceUnavailable);
    EXPECT_EQ(fs::current_path(), before);
}

TEST(UnprivilegedCurrentDirectory, ChDirWithoutPermissionIsAccessError) {
    // Permission bits do not stop root, so the expected error would not come.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may enter every folder";
    const WorkingDirectoryKeeper keeper;
    const TempFolder folder;
    fs::create_directory(folder.host("locked"));
    // Entering a folder needs its search permission, which is taken away here with all the others.
    fs::permissions(folder.host("locked"), fs::perms::none);
    const runtime::RuntimeError error =
        raisedError([&] { CurrentDirectory::ChDir(folder.drive("locked")); });
    EXPECT_EQ(error.number(), runtime::kPathFileAccessError);
    EXPECT_NE(error.text().find(folder.drive("locked")), std::string::npos) << error.text();
}

}  // namespace
