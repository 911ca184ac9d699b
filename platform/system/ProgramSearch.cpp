/*
 * Resolves a program name to a host path in two stages. The search takes the first existing entry
 * and keeps its stat result; locate then judges that one entry by its type and execute permission,
 * and a bad one ends the call with an error instead of resuming the search.
 */
#include "ProgramSearch.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <sstream>

#include "DrivePath.h"
#include "platform/runtime/RuntimeError.h"

namespace ProgramSearch {

namespace {

// stat follows symbolic links, so a link counts as its target and a dangling link as absent. The
// status is meaningful only after true.
bool exists(const std::string& hostPath, struct stat& status) {
    return ::stat(hostPath.c_str(), &status) == 0;
}

// The host path of the first place where the name exists, with its status.
std::optional<std::string> find(const std::string& programName, struct stat& status) {
    // An empty name would otherwise match the first existing PATH folder itself, as "/usr/bin/",
    // and be reported as a folder.
    if (programName.empty())
        return std::nullopt;
    if (programName.find_first_of("\\/") != std::string::npos) {
        const std::string hostPath = DrivePath::toHostPath(programName);
        return exists(hostPath, status) ? std::optional(hostPath) : std::nullopt;
    }
    if (exists(programName, status))
        return programName;
    // getenv gives null when PATH is unset; the search then ends with the current directory.
    const char* path = ::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        // An empty entry names the current directory, searched already.
        const std::string candidate = folder + "/" + programName;
        if (!folder.empty() && exists(candidate, status))
            return candidate;
    }
    return std::nullopt;
}

runtime::RuntimeError accessError(const std::string& programName, const std::string& reason) {
    return runtime::RuntimeError(runtime::kPathFileAccessError,
                                 "Path/File access error: '" + programName + "' " + reason);
}

}  // namespace

std::string locate(const std::string& programName) {
    struct stat status {};
    const std::optional<std::string> hostPath = find(programName, status);
    if (!hostPath)
        throw runtime::RuntimeError(runtime::kFileNotFound,
                                    "File not found: '" + programName + "'");
    if (!S_ISREG(status.st_mode))
        throw accessError(programName, S_ISDIR(status.st_mode) ? "is a folder, not a program"
                                                               : "is not an ordinary file");
    if (::access(hostPath->c_str(), X_OK) != 0)
        throw accessError(programName, "may not be executed");
    return *hostPath;
}

}  // namespace ProgramSearch
