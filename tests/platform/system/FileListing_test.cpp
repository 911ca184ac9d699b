/*
 * Checks that listing a path gives the bare name of a regular file and an empty string for other
 * entries, while an unavailable drive raises an error.
 */
#include "platform/system/FileListing.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/RaisedError.h"
#include "support/TempFolder.h"

namespace {

class FileListingTest : public ::testing::Test {
protected:
    TempFolder folder;
};

TEST_F(FileListingTest, RegularFileIsListedByName) {
    std::ofstream(folder.host("x.exe")) << "x";
    EXPECT_EQ(FileListing::listOrdinaryFile(folder.drive("x.exe")), "x.exe");
}

TEST_F(FileListingTest, OtherEntriesAreNotListed) {
    std::filesystem::create_directory(folder.host("sub"));
    // A named pipe exists but is no regular file. The assertion matters: without the pipe, its row
    // would pass merely as another missing name.
    ASSERT_EQ(::mkfifo(folder.host("fifo").c_str(), 0600), 0);
    for (const char* name : {"sub", "fifo", "missing"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FileListing::listOrdinaryFile(folder.drive(name)), "");
    }
    EXPECT_EQ(FileListing::listOrdinaryFile(""), "");
}

TEST_F(FileListingTest, UnavailableDriveRaises68) {
    // An empty result would read as "no such file", so a drive that cannot be reached must be
    // reported differently.
    const runtime::RuntimeError error =
        raisedError([] { FileListing::listOrdinaryFile(R"(D:\Lanternhold.mdb)"); });
    EXPECT_EQ(error.number(), runtime::kDeviceUnavailable);
    EXPECT_NE(error.text().find("D:"), std::string::npos) << error.text();
}

}  // namespace
