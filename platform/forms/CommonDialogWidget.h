#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QWidget>

#include "FileFilter.h"

namespace forms {

// What an open-file dialog keeps while its form is loaded. The widget is
// never shown: it only ties the settings and the last confirmed file name to
// the form's window, so that a new load starts afresh.
class CommonDialogWidget : public QWidget {
public:
    explicit CommonDialogWidget(QWidget* parent);

    std::string filter;
    std::vector<FileFilter> filters;
    std::string fileName;
    bool cancelError = false;
    std::int32_t maxFileSize = 260;
};

}  // namespace forms
