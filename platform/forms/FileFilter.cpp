/*
 * Splits a filter text at its bars and pairs the parts in order, refusing the whole list at the
 * first bad pair.
 */
#include "FileFilter.h"

#include "FormsErrors.h"

namespace forms {

namespace {

std::vector<std::string> splitAtBars(const std::string& text) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (auto bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
        parts.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    // The rest after the last bar is kept even when empty, so "Text|" gives two parts and is
    // refused for its empty pattern, not for an odd count.
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

std::vector<FileFilter> FileFilter::parseList(const std::string& filter, const std::string& owner) {
    std::vector<FileFilter> entries;
    // Splitting "" would give one empty part, an odd count, and so raise.
    if (filter.empty())
        return entries;
    const std::vector<std::string> parts = splitAtBars(filter);
    if (parts.size() % 2 != 0)
        throw FormsErrors::invalidProperty(
            owner, "Filter \"" + filter + "\" (not description|pattern pairs)");
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        if (parts[i + 1].empty())
            throw FormsErrors::invalidProperty(
                owner, "Filter \"" + filter + "\" (\"" + parts[i] + "\" has no pattern)");
        entries.push_back({parts[i], parts[i + 1]});
    }
    return entries;
}

}  // namespace forms
