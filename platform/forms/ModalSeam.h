#pragma once

#include <optional>
#include <string>
#include <vector>

#include "FileFilter.h"

class QWidget;

namespace forms {

struct MessageBoxRequest {
    std::string text;
    int style;  // the icon of the platform's box styles: 16, 32, 48 or 64; one OK button
    std::string title;
};

struct OpenFileRequest {
    std::vector<FileFilter> filters;
    std::string initialHostPath;  // "" for none
};

// Every modal message box and open-file dialog goes through here. The base
// class runs the real, non-native Qt dialogs; a test installs a subclass that
// answers at once, so that no modal loop runs.
class ModalSeam {
public:
    virtual ~ModalSeam() = default;

    virtual void messageBox(QWidget* parent, const MessageBoxRequest& request);
    // The confirmed file as an absolute host path, or nullopt after a cancel.
    virtual std::optional<std::string> openFile(QWidget* parent, const OpenFileRequest& request);

    static ModalSeam& current();
    // The seam stays the caller's; nullptr puts the real dialogs back.
    static void install(ModalSeam* seam);
};

}  // namespace forms
