/*
 * Hides the widget explicitly, because Qt would otherwise show it together with its parent window.
 */
#include "CommonDialogWidget.h"

namespace forms {

CommonDialogWidget::CommonDialogWidget(QWidget* parent) : QWidget(parent) {
    hide();
}

}  // namespace forms
