/*
 * Creates a uniquely named folder, gives out names inside it as host or drive-letter paths, and
 * deletes it at the end.
 */
#include "support/TempFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

#include "platform/system/DrivePath.h"

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lanternhold-XXXXXX").string();
    // mkdtemp replaces the X characters in the buffer itself, so the path is taken from pattern
    // only afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed for " + pattern);
    m_path = pattern;
}

TempFolder::~TempFolder() {
    // Errors go here instead of being thrown, since an exception leaving a destructor would end
    // the test process.
    std::error_code ignored;
    // Restore rights a test took away so that the removal can reach everything.
    for (auto it = std::filesystem::recursive_directory_iterator(
             m_path, std::filesystem::directory_options::skip_permission_denied, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::host(const std::string& name) const {
    // Joining an empty name would leave a slash at the end of the path.
    return name.empty() ? m_path.string() : (m_path / name).string();
}

std::string TempFolder::drive(const std::string& name) const {
    const std::string folder = DrivePath::toDrivePath(m_path.string());
    return name.empty() ? folder : folder + "\\" + name;
}
