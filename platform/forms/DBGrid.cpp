/*
 * Creates the bound grid's widget on a loaded form and gives access to its columns, which belong
 * to the widget and so last for one load only.
 */
#include "DBGrid.h"

#include "DBGridWidget.h"
#include "DataControl.h"
#include "DataControlWidget.h"
#include "Form.h"
#include "TextConversion.h"
#include "platform/runtime/RuntimeError.h"

namespace forms {

DBGrid::DBGrid(std::string name) : Control(std::move(name)) {}

void DBGrid::create(Form& form, const DBGridDesign& design) {
    // The second test catches a data control that has not been created in this load, since it has
    // no widget to bind to.
    if (design.dataSource == nullptr || design.dataSource->qtWidget() == nullptr)
        throw runtime::RuntimeError(
            runtime::kInvalidProcedureCall,
            qualifiedName() + ": no data control to bind to on " + form.name());
    auto* grid = new DBGridWidget(&parentOn(form), *design.dataSource->qtWidget());
    place(form, grid, design.place, design.tabIndex, design.font, true);
    // The widget reports this object name as its owner in column errors.
    grid->setObjectName(TextConversion::fromUtf8(qualifiedName()));
}

ColumnCollection& DBGrid::Columns() const {
    return static_cast<DBGridWidget&>(loadedWidget()).columns();
}

DBGridWidget* DBGrid::qtWidget() const {
    return static_cast<DBGridWidget*>(currentWidget());
}

}  // namespace forms
