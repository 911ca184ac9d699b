#pragma once

#include <string>

// The folder that holds the running executable, in drive-letter form,
// without a trailing backslash except for the drive root ("C:\").
namespace ExecutableFolder {

std::string path();

// Test seam: report this host folder instead of the executable's own.
// An empty text restores the real folder.
void placeForTesting(const std::string& hostFolder);

}  // namespace ExecutableFolder
