/*
 * Changes and reports the process's working directory in drive-letter terms. DrivePath translates
 * the folder on the way in and the directory on the way out, and system failures become numbered
 * runtime errors. With a single available drive, ChDrive only checks its argument and changes
 * nothing.
 */
#include "CurrentDirectory.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "DrivePath.h"
#include "platform/runtime/RuntimeError.h"

namespace CurrentDirectory {

void ChDrive(const std::string& drive) {
    if (drive.empty() || !DrivePath::isAvailableDrive(drive[0]))
        throw runtime::RuntimeError(runtime::kDeviceUnavailable,
                                    "Device unavailable: '" + drive + "' names no available drive");
}

void ChDir(const std::string& folder) {
    const std::string hostFolder = DrivePath::toHostPath(folder);
    // A bare "C:" ends up here as well, because nothing is left once the drive is removed.
    if (hostFolder.empty())
        throw runtime::RuntimeError(runtime::kPathNotFound,
                                    "Path not found: '" + folder + "' names no folder");
    if (::chdir(hostFolder.c_str()) == 0)
        return;
    // Saved at once, since building the strings below may change errno.
    const int error = errno;
    const std::string reason = " (" + std::string(std::strerror(error)) + ")";
    if (error == EACCES || error == EPERM)
        throw runtime::RuntimeError(runtime::kPathFileAccessError,
                                    "Path/File access error: '" + folder + "'" + reason);
    throw runtime::RuntimeError(runtime::kPathNotFound,
                                "Path not found: '" + folder + "'" + reason);
}

std::string CurDir() {
    // With an error_code, a failure such as a removed working directory is reported here rather
    // than thrown as a filesystem_error.
    std::error_code error;
    const auto folder = std::filesystem::current_path(error);
    if (error)
        throw runtime::RuntimeError(
            runtime::kPathNotFound,
            "Path not found: the current directory (" + error.message() + ")");
    return DrivePath::toDrivePath(folder.string());
}

}  // namespace CurrentDirectory
