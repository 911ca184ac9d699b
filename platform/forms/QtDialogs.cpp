#include "QtDialogs.h"

#include <QApplication>
#include <QMessageBox>

#include "TextConversion.h"
#include "platform/runtime/RuntimeError.h"

namespace forms {

namespace {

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

}  // namespace

std::int16_t QtDialogs::MsgBox(const std::string& prompt, std::int16_t style,
                               const std::string& title) {
    QMessageBox box(iconOf(style), TextConversion::fromUtf8(title),
                    TextConversion::fromUtf8(prompt), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
    return 1;
}

}  // namespace forms
