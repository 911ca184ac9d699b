/*
 * Finds the running executable's folder through a /proc link, unless placeForTesting has stored a
 * host folder, which then takes precedence; either one is converted to drive-letter form on each
 * call.
 */
#include "ExecutableFolder.h"

#include <filesystem>
#include <system_error>

#include "DrivePath.h"
#include "platform/runtime/RuntimeError.h"

namespace ExecutableFolder {

namespace {

std::string& placedFolder() {
    static std::string folder;
    return folder;
}

}  // namespace

std::string path() {
    if (!placedFolder().empty())
        return DrivePath::toDrivePath(placedFolder());
    std::error_code error;
    // Linux keeps this link pointing at the running executable, so the result depends on neither
    // argv[0] nor the working directory.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        throw runtime::RuntimeError(
            runtime::kPathNotFound,
            "Path not found: the executable's folder (" + error.message() + ")");
    return DrivePath::toDrivePath(executable.parent_path().string());
}

void placeForTesting(const std::string& hostFolder) {
    placedFolder() = hostFolder;
}

}  // namespace ExecutableFolder
