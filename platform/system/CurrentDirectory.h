#pragma once

#include <string>

// The current drive and directory. The current directory is the process's
// real working directory, so a started program inherits it. C: is the one
// available drive and therefore always the current one.
namespace CurrentDirectory {

// Makes the drive named by the text's first character current; case does not
// matter. Raises 68 (device unavailable) for an empty text, any letter but C,
// or any other character (a network path begins with a backslash).
void ChDrive(const std::string& drive);

// Changes the working directory. A folder without a drive is taken on the
// current drive; a relative one from the current directory. Raises 76 (path
// not found) for an empty folder, a missing one or a file, 75 (path/file
// access error) when the folder may not be entered, 68 for another drive.
void ChDir(const std::string& folder);

// The working directory in drive-letter form ("C:\" at the host root).
std::string CurDir();

}  // namespace CurrentDirectory
