/*
 * Offers the data control's settings and its recordset to the form's code, while the widget of the
 * current load holds them. Setting DatabaseName or RecordSource only stores the text; Refresh is
 * what opens them. A new load creates a new widget, so names set at run time must be set again.
 */
#include "DataControl.h"

#include "DataControlWidget.h"
#include "platform/engine/EngineError.h"

namespace forms {

DataControl::DataControl(std::string name) : Control(std::move(name)) {}

void DataControl::create(Form& form, const DataControlDesign& design) {
    auto* control = new DataControlWidget(&parentOn(form));
    // It is no tab stop, so the tab index 0 passed here is never registered with the form.
    place(form, control, design.place, 0, design.font, false);
    control->setCaption(design.caption);
}

std::string DataControl::Caption() const {
    return widget().caption();
}

void DataControl::setCaption(const std::string& caption) {
    widget().setCaption(caption);
}

std::string DataControl::DatabaseName() const {
    return widget().databaseName;
}

void DataControl::setDatabaseName(const std::string& databaseName) {
    widget().databaseName = databaseName;
}

std::string DataControl::RecordSource() const {
    return widget().recordSource;
}

void DataControl::setRecordSource(const std::string& recordSource) {
    widget().recordSource = recordSource;
}

void DataControl::Refresh() {
    DataControlWidget& control = widget();
    // Both names are checked before the widget opens anything, so a connection that is already
    // open stays in use when one is empty.
    if (control.databaseName.empty())
        throw runtime::RuntimeError(engine::kInvalidPath,
                                    qualifiedName() + ": DatabaseName is empty");
    if (control.recordSource.empty())
        throw runtime::RuntimeError(engine::kTableNotFound,
                                    qualifiedName() + ": RecordSource is empty");
    control.refresh();
}

std::shared_ptr<engine::Recordset> DataControl::Recordset() const {
    // The caller shares ownership of the object, but an unload or a later successful Refresh
    // closes the database behind it.
    return widget().recordset();
}

DataControlWidget* DataControl::qtWidget() const {
    return static_cast<DataControlWidget*>(currentWidget());
}

DataControlWidget& DataControl::widget() const {
    return static_cast<DataControlWidget&>(loadedWidget());
}

}  // namespace forms
