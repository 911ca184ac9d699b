#pragma once

#include <string>
#include <vector>

namespace forms {

// One entry of an open-file dialog's filter list: the text the user sees and
// the name patterns it stands for ("*.exe", or several joined by ';').
struct FileFilter {
    std::string description;
    std::string pattern;

    bool operator==(const FileFilter&) const = default;

    // Reads "description|pattern" pairs joined by '|' ("" gives no entry).
    // Raises 380 naming the owner when a description lacks its pattern or a
    // pattern is empty.
    static std::vector<FileFilter> parseList(const std::string& filter, const std::string& owner);
};

}  // namespace forms
