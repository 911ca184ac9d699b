#pragma once

#include <cstdint>
#include <string>

#include "Control.h"

namespace forms {

class CommonDialogWidget;

enum CommonDialogError : int {
    kFileNameTooLong = 20476,
    kCancelSelected = 32755,
};

struct CommonDialogDesign {
    // "description|pattern" pairs joined by '|'.
    std::string filter{};
    bool cancelError = false;
    std::int32_t maxFileSize = 260;
};

// An open-file dialog of a form; invisible itself. ShowOpen runs the dialog
// through the dialogs seam. FileName holds the file confirmed last, as a
// drive-letter path, and is offered as the initial name at the next
// ShowOpen; a new load of the form starts without one.
class CommonDialog : public Control {
public:
    explicit CommonDialog(std::string name);

    // Raises 380 for a malformed filter or a MaxFileSize outside 1 to 32767.
    void create(Form& form, const CommonDialogDesign& design);

    std::string Filter() const;
    std::string FileName() const;
    // With CancelError, a cancel raises 32755; without, it changes nothing.
    bool CancelError() const;
    // The longest FileName, in characters; a longer confirmed path raises
    // 20476 and leaves FileName as it was.
    std::int32_t MaxFileSize() const;

    // Modal; returns when the user confirms a file (true) or cancels (false).
    // A cancel leaves FileName as it was, so only the result tells the two
    // apart.
    bool ShowOpen();

private:
    CommonDialogWidget& widget() const;
};

}  // namespace forms
