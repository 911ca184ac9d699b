/*
 * Translates between drive-letter paths and host paths by text alone, without asking the file
 * system. Both directions run through foldSeparators, which turns either separator into the wanted
 * one and collapses runs. toHostPath removes the drive; toDrivePath adds it and makes sure of a
 * leading backslash.
 */
#include "DrivePath.h"

#include <cctype>

#include "platform/runtime/RuntimeError.h"

namespace DrivePath {

namespace {

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

bool hasDrivePrefix(const std::string& path) {
    // The cast is needed because isalpha is undefined for negative char values, which the bytes of
    // non-ASCII text can be.
    return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

// Joins the text with single separators of the given kind.
std::string foldSeparators(const std::string& text, char separator) {
    std::string folded;
    folded.reserve(text.size());
    for (char c : text) {
        if (isSeparator(c)) {
            if (folded.empty() || folded.back() != separator)
                folded += separator;
        } else {
            folded += c;
        }
    }
    return folded;
}

}  // namespace

bool isAvailableDrive(char letter) {
    return letter == 'C' || letter == 'c';
}

std::string toHostPath(const std::string& drivePath) {
    std::string rest = drivePath;
    if (hasDrivePrefix(drivePath)) {
        if (!isAvailableDrive(drivePath[0]))
            throw runtime::RuntimeError(runtime::kDeviceUnavailable,
                                        "Device unavailable: drive " + drivePath.substr(0, 2));
        // "C:x" is relative to the current directory of drive C, which is
        // the process's own working directory.
        rest = drivePath.substr(2);
    }
    return foldSeparators(rest, '/');
}

std::string toDrivePath(const std::string& hostPath) {
    // Tested before folding, which would turn the backslash into a separator and so name a
    // different file.
    if (hostPath.find('\\') != std::string::npos)
        throw runtime::RuntimeError(
            runtime::kBadFileName,
            "Bad file name: '" + hostPath +
                "' holds a backslash, which drive-letter paths read as a separator");
    std::string folded = foldSeparators(hostPath, '\\');
    // The size test spares the lone backslash of the root, so "/" gives "C:\" and not "C:".
    if (folded.size() > 1 && folded.back() == '\\')
        folded.pop_back();
    if (folded.empty() || folded.front() != '\\')
        folded.insert(folded.begin(), '\\');
    return "C:" + folded;
}

}  // namespace DrivePath
