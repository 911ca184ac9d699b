#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FileFilter.h"

namespace forms {

// What an open-file dialog offers: its filter entries and the file named at
// first, as an absolute host path ("" for none).
struct OpenFileRequest {
    std::vector<FileFilter> filters;
    std::string initialHostPath;
};

// The one seam through which the forms open modal dialogs. By default it
// shows Qt's dialogs; tests install a seam that answers at once, so that no
// modal loop runs.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message box. The style adds an icon (16 critical, 32 question,
    // 48 exclamation, 64 information) to the buttons (0: OK only). Returns the
    // button pressed: 1 for OK.
    virtual std::int16_t MsgBox(const std::string& prompt, std::int16_t style,
                                const std::string& title) = 0;

    // An open-file dialog for one existing file. Returns the confirmed file
    // as an absolute host path, or nullopt after a cancel.
    virtual std::optional<std::string> OpenFile(const OpenFileRequest& request) = 0;

    static Dialogs& current();
    // Installs a seam that the caller keeps alive while it is installed;
    // nullptr restores Qt's dialogs. Returns the seam installed before
    // (nullptr for Qt's).
    static Dialogs* install(Dialogs* seam);
};

// A message box through the installed seam.
std::int16_t MsgBox(const std::string& prompt, std::int16_t style = 0,
                    const std::string& title = "Lanternhold");

}  // namespace forms
