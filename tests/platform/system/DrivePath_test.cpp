/*
 * Checks the translation between paths with a drive letter and backslashes and the slash paths of
 * the host, one table for each direction. Two more tests cover what cannot be translated: a drive
 * other than C, and a host name that contains a backslash.
 */
#include "platform/system/DrivePath.h"

#include <gtest/gtest.h>

#include "support/RaisedError.h"

namespace {

struct PathRow {
    const char* name;
    const char* from;
    const char* to;
};

TEST(DrivePath, ToHostPath) {
    const PathRow rows[] = {
        {"driveRootIsHostRoot", R"(C:\)", "/"},
        {"fullPath", R"(C:\usr\bin\xterm)", "/usr/bin/xterm"},
        {"lowerCaseDrive", R"(c:\a\B)", "/a/B"},
        {"separatorRunsFold", R"(C:\\A\\\B\)", "/A/B/"},
        {"fileBesideRootExecutable", R"(C:\\Lanternhold.mdb)", "/Lanternhold.mdb"},
        {"forwardSlashes", "C:/usr//bin", "/usr/bin"},
        {"rootedWithoutDrive", R"(\A\B)", "/A/B"},
        {"relative", R"(A\B)", "A/B"},
        {"driveRelative", "C:x", "x"},
        {"driveAlone", "C:", ""},
        {"blankKept", R"(C:\My Tools\x.exe)", "/My Tools/x.exe"},
    };
    for (const PathRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DrivePath::toHostPath(row.from), row.to);
    }
}

TEST(DrivePath, OtherDrivesUnavailable) {
    for (const char* path : {R"(D:\A)", "z:", R"(A:\x.exe)"}) {
        SCOPED_TRACE(path);
        const runtime::RuntimeError error = raisedError([&] { DrivePath::toHostPath(path); });
        EXPECT_EQ(error.number(), runtime::kDeviceUnavailable);
        // The first two characters are the letter and its colon, so for D:\A the message has to
        // contain D:.
        EXPECT_NE(error.text().find(std::string(path, 2)), std::string::npos) << error.text();
    }
}

TEST(DrivePath, ToDrivePath) {
    // Unlike the way to the host, this direction drops a separator at the end: /a//b/ gives
    // C:\a\b. Only the root keeps one.
    const PathRow rows[] = {
        {"hostRootIsDriveRoot", "/", R"(C:\)"},
        {"separatorRunsFold", "/a//b/", R"(C:\a\b)"},
        {"slashesOnly", "//", R"(C:\)"},
        {"blankKept", "/tmp/My Tools", R"(C:\tmp\My Tools)"},
    };
    for (const PathRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DrivePath::toDrivePath(row.from), row.to);
    }
}

// On the host a backslash is a character of a name: read back, the path
// would name another file.
TEST(DrivePath, AHostNameWithABackslashHasNoDrivePath) {
    const runtime::RuntimeError error =
        raisedError([] { DrivePath::toDrivePath(R"(/opt/a\b/Lanternhold)"); });
    EXPECT_EQ(error.number(), runtime::kBadFileName);
    EXPECT_NE(error.text().find(R"(/opt/a\b/Lanternhold)"), std::string::npos) << error.text();
}

}  // namespace
