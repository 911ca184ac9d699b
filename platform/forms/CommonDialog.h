#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QObject>

#include "FileFilter.h"

class QWidget;

namespace forms {

enum CommonDialogError : int {
    kFileNameTooLong = 20476,
    kCancelSelected = 32755,
};

// A form's open-file dialog: invisible itself, it lives as long as the form's
// widgets, and ShowOpen runs the dialog through the modal seam. FileName holds
// the file confirmed last, as a drive-letter path, and is offered as the
// initial name at the next ShowOpen.
class CommonDialog : public QObject {
public:
    CommonDialog(QWidget* parent, const std::string& name);

    const std::string& Filter() const { return m_filter; }
    // "description|pattern" pairs; raises 5 for a malformed list.
    void SetFilter(const std::string& filter);

    const std::string& FileName() const { return m_fileName; }
    void SetFileName(const std::string& fileName) { m_fileName = fileName; }

    // With CancelError, a cancel raises 32755; without, it changes nothing.
    bool CancelError() const { return m_cancelError; }
    void SetCancelError(bool cancelError) { m_cancelError = cancelError; }

    // The longest FileName, in characters; a longer confirmed path raises
    // 20476 and leaves FileName as it was.
    std::int32_t MaxFileSize() const { return m_maxFileSize; }
    // 1 to 32767; else raises 5.
    void SetMaxFileSize(std::int32_t maxFileSize);

    // Modal; returns when the user confirms a file or cancels.
    void ShowOpen();

private:
    std::string name() const;

    std::string m_filter;
    std::vector<FileFilter> m_filters;
    std::string m_fileName;
    bool m_cancelError = false;
    std::int32_t m_maxFileSize = 260;
};

}  // namespace forms
