#include "CommonDialog.h"

#include <QString>
#include <QWidget>

#include "ModalSeam.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/system/DrivePath.h"

namespace forms {

CommonDialog::CommonDialog(QWidget* parent, const std::string& name) : QObject(parent) {
    setObjectName(QString::fromStdString(name));
}

void CommonDialog::SetFilter(const std::string& filter) {
    m_filters = FileFilter::parseList(filter, name());
    m_filter = filter;
}

void CommonDialog::SetMaxFileSize(std::int32_t maxFileSize) {
    if (maxFileSize < 1 || maxFileSize > 32767)
        throw runtime::RuntimeError(
            runtime::kInvalidProcedureCall,
            name() + ": MaxFileSize " + std::to_string(maxFileSize) + " is outside 1 to 32767");
    m_maxFileSize = maxFileSize;
}

void CommonDialog::ShowOpen() {
    const OpenFileRequest request{
        m_filters, m_fileName.empty() ? std::string() : DrivePath::toHostPath(m_fileName)};
    const auto confirmed = ModalSeam::current().openFile(qobject_cast<QWidget*>(parent()), request);
    if (!confirmed) {
        if (m_cancelError)
            throw runtime::RuntimeError(kCancelSelected, name() + ": Cancel was selected");
        return;
    }
    const std::string fileName = DrivePath::toDrivePath(*confirmed);
    if (QString::fromStdString(fileName).size() > m_maxFileSize)
        throw runtime::RuntimeError(
            kFileNameTooLong, name() + ": the file name \"" + fileName + "\" is longer than " +
                                  std::to_string(m_maxFileSize) + " characters");
    m_fileName = fileName;
}

std::string CommonDialog::name() const {
    return objectName().toStdString();
}

}  // namespace forms
