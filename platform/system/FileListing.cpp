/*
 * Gives a path's file name when stat finds a regular file there, and an empty text when it does
 * not, whatever the reason.
 */
#include "FileListing.h"

#include <sys/stat.h>

#include "DrivePath.h"

namespace FileListing {

std::string listOrdinaryFile(const std::string& drivePath) {
    const std::string hostPath = DrivePath::toHostPath(drivePath);
    struct stat status {};
    // stat follows symbolic links, so a link to a regular file is listed, under the link's own
    // name.
    if (hostPath.empty() || ::stat(hostPath.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    const auto slash = hostPath.find_last_of('/');
    return slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
}

}  // namespace FileListing
