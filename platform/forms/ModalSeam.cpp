/*
 * Runs message boxes and open-file dialogs modally, behind virtual methods that an installed
 * object can replace. Callers ask current for the object to use, which is the installed one or,
 * without one, a shared default. Both default methods block in exec until the dialog is closed.
 */
#include "ModalSeam.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace forms {

namespace {

// A plain pointer without ownership: the installed object must live until another one, or nullptr,
// is installed.
ModalSeam*& installed() {
    static ModalSeam* seam = nullptr;
    return seam;
}

QMessageBox::Icon iconFor(int style) {
    // The mask keeps only the icon bits, so a style of 52 counts as 48 and shows the warning icon.
    // Values that match no case show no icon instead of failing.
    switch (style & 0x70) {
        case 16:
            return QMessageBox::Critical;
        case 32:
            return QMessageBox::Question;
        case 48:
            return QMessageBox::Warning;
        case 64:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// Qt reads the patterns from the parentheses that end a name filter, so they
// are added unless the description already ends with them.
QString nameFilter(const FileFilter& filter) {
    // Qt separates patterns by spaces, not semicolons: "Pictures" with "*.bmp;*.gif" becomes
    // "Pictures (*.bmp *.gif)".
    QString patterns = QString::fromStdString(filter.pattern);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    const QString description = QString::fromStdString(filter.description);
    const QString suffix = QStringLiteral("(") + patterns + QStringLiteral(")");
    // The comparison is made after the semicolons are replaced, so a description counts as
    // complete only if its patterns are separated by single spaces in the same order.
    if (description.endsWith(suffix))
        return description;
    return description + QStringLiteral(" ") + suffix;
}

}  // namespace

void ModalSeam::messageBox(QWidget* parent, const MessageBoxRequest& request) {
    QMessageBox box(iconFor(request.style), QString::fromStdString(request.title),
                    QString::fromStdString(request.text), QMessageBox::Ok, parent);
    box.exec();
}

std::optional<std::string> ModalSeam::openFile(QWidget* parent, const OpenFileRequest& request) {
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    QStringList filters;
    for (const FileFilter& filter : request.filters)
        filters.append(nameFilter(filter));
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!request.initialHostPath.empty())
        dialog.selectFile(QString::fromStdString(request.initialHostPath));
    // An empty selection counts as a cancel, which also keeps constFirst from being called on an
    // empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

ModalSeam& ModalSeam::current() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid after install changes the choice.
    static ModalSeam real;
    return installed() ? *installed() : real;
}

void ModalSeam::install(ModalSeam* seam) {
    installed() = seam;
}

}  // namespace forms
