/*
 * Checks that ExecutableFolder reports, in drive form, the folder a test has placed, or the real
 * folder of the running program once the placement is empty.
 */
#include "platform/system/ExecutableFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/system/DrivePath.h"
#include "support/TempFolder.h"

namespace {

class ExecutableFolderTest : public ::testing::Test {
protected:
    // The placement is made through a static call and would last into later tests, so it is taken
    // back here even after a failed assertion.
    ~ExecutableFolderTest() override { ExecutableFolder::placeForTesting(""); }
};

TEST_F(ExecutableFolderTest, PlacedFolderInDriveForm) {
    const TempFolder folder;
    ExecutableFolder::placeForTesting(folder.host());
    EXPECT_EQ(ExecutableFolder::path(), folder.drive());
}

TEST_F(ExecutableFolderTest, HostRootIsDriveRoot) {
    ExecutableFolder::placeForTesting("/");
    EXPECT_EQ(ExecutableFolder::path(), R"(C:\)");
    // The root already ends in a backslash, so the joined name has two of them, which toHostPath
    // folds into one slash.
    EXPECT_EQ(DrivePath::toHostPath(ExecutableFolder::path() + R"(\Lanternhold.mdb)"),
              "/Lanternhold.mdb");
}

TEST_F(ExecutableFolderTest, EmptyPlacementRestoresTheRealFolder) {
    ExecutableFolder::placeForTesting("/");
    ExecutableFolder::placeForTesting("");
    const auto executable = std::filesystem::canonical("/proc/self/exe");
    EXPECT_EQ(ExecutableFolder::path(), DrivePath::toDrivePath(executable.parent_path().string()));
}

}  // namespace
