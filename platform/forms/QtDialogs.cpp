/*
 * Shows message boxes and the open-file dialog through Qt, with the active window as parent. Text
 * is converted from UTF-8 on the way in, and the chosen path back to UTF-8 on the way out. Both
 * calls block until the user closes the dialog.
 */
#include "QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "TextConversion.h"
#include "platform/runtime/RuntimeError.h"

namespace forms {

namespace {

// Compares the whole style, not just its icon bits, so 16 gives the critical icon but 17 throws.
// MsgBox calls this while constructing the box, so a refused style shows nothing.
QMessageBox::Icon iconOf(std::int16_t style) {
    switch (style) {
        case 0:
            return QMessageBox::NoIcon;
        case 16:
            return QMessageBox::Critical;
        case 32:
            return QMessageBox::Question;
        case 48:
            return QMessageBox::Warning;
        case 64:
            return QMessageBox::Information;
        default:
            throw runtime::RuntimeError(
                runtime::kInvalidProcedureCall,
                "Invalid procedure call: message box style " + std::to_string(style));
    }
}

// Qt reads the patterns from the parentheses that end a name filter, so they
// are added unless the description already ends with them.
QString nameFilter(const FileFilter& filter) {
    // Semicolons become the spaces Qt expects, so "Text" with "*.txt;*.log" reads "Text (*.txt
    // *.log)".
    QString patterns = TextConversion::fromUtf8(filter.pattern);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    const QString description = TextConversion::fromUtf8(filter.description);
    const QString suffix = QStringLiteral("(") + patterns + QStringLiteral(")");
    if (description.endsWith(suffix))
        return description;
    return description + QStringLiteral(" ") + suffix;
}

}  // namespace

std::int16_t QtDialogs::MsgBox(const std::string& prompt, std::int16_t style,
                               const std::string& title) {
    QMessageBox box(iconOf(style), TextConversion::fromUtf8(title),
                    TextConversion::fromUtf8(prompt), QMessageBox::Ok,
                    QApplication::activeWindow());
    // Set before exec shows the box, because changing window flags on a visible window hides it.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
    // OK is the only button, so the result of exec is not needed: closing the box with Escape also
    // returns 1.
    return 1;
}

std::optional<std::string> QtDialogs::OpenFile(const OpenFileRequest& request) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    QStringList filters;
    for (const FileFilter& filter : request.filters)
        filters.append(nameFilter(filter));
    // Without filters the dialog keeps Qt's default, which lists all files.
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    // Given an absolute path, selectFile also opens the folder that holds the file.
    if (!request.initialHostPath.empty())
        dialog.selectFile(TextConversion::fromUtf8(request.initialHostPath));
    // Accepting without a selected file is treated as a cancel, so the first entry is read only
    // when there is one.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return TextConversion::toUtf8(dialog.selectedFiles().constFirst());
}

}  // namespace forms
