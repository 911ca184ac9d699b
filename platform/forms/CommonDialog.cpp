/*
 * Runs an open-file dialog for a form and remembers the last confirmed file. The settings and the
 * file name live in a hidden widget on the form's window, so every property reads through
 * widget(), which raises when the form is not loaded. ShowOpen turns the remembered drive path
 * into a host path, asks the dialogs seam, and converts the answer back.
 */
#include "CommonDialog.h"

#include "CommonDialogWidget.h"
#include "Dialogs.h"
#include "FormsErrors.h"
#include "TextConversion.h"
#include "platform/system/DrivePath.h"

namespace forms {

CommonDialog::CommonDialog(std::string name) : Control(std::move(name)) {}

void CommonDialog::create(Form& form, const CommonDialogDesign& design) {
    auto* dialog = new CommonDialogWidget(&parentOn(form));
    // Comes before the checks because qualifiedName can give "Form.Control" only once place has
    // stored the form.
    place(form, dialog, {}, 0, {}, false);
    if (design.maxFileSize < 1 || design.maxFileSize > 32767)
        throw FormsErrors::invalidProperty(qualifiedName(),
                                           "MaxFileSize " + std::to_string(design.maxFileSize));
    // The parsed list serves the dialog request, the raw text the Filter property.
    dialog->filters = FileFilter::parseList(design.filter, qualifiedName());
    dialog->filter = design.filter;
    dialog->cancelError = design.cancelError;
    dialog->maxFileSize = design.maxFileSize;
}

std::string CommonDialog::Filter() const {
    return widget().filter;
}

std::string CommonDialog::FileName() const {
    return widget().fileName;
}

bool CommonDialog::CancelError() const {
    return widget().cancelError;
}

std::int32_t CommonDialog::MaxFileSize() const {
    return widget().maxFileSize;
}

bool CommonDialog::ShowOpen() {
    CommonDialogWidget& dialog = widget();
    const OpenFileRequest request{dialog.filters, dialog.fileName.empty()
                                                      ? std::string()
                                                      : DrivePath::toHostPath(dialog.fileName)};
    const auto confirmed = Dialogs::current().OpenFile(request);
    if (!confirmed) {
        if (dialog.cancelError)
            throw runtime::RuntimeError(kCancelSelected, qualifiedName() + ": Cancel was selected");
        return false;
    }
    const std::string fileName = DrivePath::toDrivePath(*confirmed);
    // The length is that of the drive-letter path, not of the host path, and is counted on the
    // converted text: "ä" is two bytes in UTF-8 but counts as one. A path of exactly maxFileSize
    // characters passes.
    if (TextConversion::fromUtf8(fileName).size() > dialog.maxFileSize)
        throw runtime::RuntimeError(kFileNameTooLong, qualifiedName() + ": the file name \"" +
                                                          fileName + "\" is longer than " +
                                                          std::to_string(dialog.maxFileSize) +
                                                          " characters");
    // Stored only after every check, so that a cancel or an error keeps the earlier name.
    dialog.fileName = fileName;
    return true;
}

CommonDialogWidget& CommonDialog::widget() const {
    return static_cast<CommonDialogWidget&>(loadedWidget());
}

}  // namespace forms
