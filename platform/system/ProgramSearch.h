#pragma once

#include <string>

// Finds the file that a command line's program name starts.
//
// A name with a folder (a backslash or a slash in it) is a drive-letter path.
// A bare name is looked for in the current directory first, then in each
// folder of PATH in turn; the first place where anything of that name exists
// is the one taken, so a folder or a file there is not passed over.
namespace ProgramSearch {

// The host path of the program: a regular file that we may execute.
// Raises 53 (file not found) when nothing of the name exists, 75 (path/file
// access error) for a folder, another kind of entry or a file without the
// right to execute it, and 68 for a path on an unavailable drive.
std::string locate(const std::string& programName);

}  // namespace ProgramSearch
