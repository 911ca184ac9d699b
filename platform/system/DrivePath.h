#pragma once

#include <string>

// The host file system presented as drive C: "C:\" is the host root "/",
// "C:\usr\bin\xterm" is "/usr/bin/xterm". Drive letters are case-insensitive;
// every other letter names no available drive. Both separators are accepted
// and runs of them count as one.
namespace DrivePath {

// True for "X:" prefixes whose letter names the one available drive.
bool isAvailableDrive(char letter);

// Drive-letter path to host path. A path without a drive stays relative
// ("A\B" -> "A/B") or rooted on the current drive ("\A" -> "/A").
// Raises 68 (device unavailable) for any drive but C.
std::string toHostPath(const std::string& drivePath);

// Absolute host path to drive-letter form: "/" -> "C:\", "/a//b/" -> "C:\a\b".
// Raises 52 (bad file name) for a host name holding a backslash, which the
// drive-letter form would read as a separator.
std::string toDrivePath(const std::string& hostPath);

}  // namespace DrivePath
