#pragma once

#include <cstdint>
#include <string>

#include "Control.h"

namespace forms {

class ColumnCollection;
class DataControl;
class DBGridWidget;

struct DBGridDesign {
    Place place{};
    std::int16_t tabIndex = 0;
    Font font{};  // the cells' and the header's
    // Created before the grid in the same layout.
    DataControl* dataSource = nullptr;
};

// A grid bound to a data control. It shows the recordset's rows under its
// columns, with a header row of the columns' captions and record selectors
// that mark the current row; that row is the recordset's current row, moved
// by the grid and by the data control's navigator alike. A cell is edited in
// place, and the edit is stored in that row when the cell is left; a refused
// write (3163 for a text too long for its field) shows in a message box and
// the field keeps its stored value. An unchanged cell is not written, and an
// emptied one stores empty text. Rows are neither added nor deleted here.
// Arrows move between cells and stop at the edges; Tab and Shift+Tab move the
// focus to the form's next or previous control. Rows are read when shown.
class DBGrid : public Control {
public:
    explicit DBGrid(std::string name);

    // Raises 5 without a data source.
    void create(Form& form, const DBGridDesign& design);

    // The columns of this load; a new load starts without any.
    ColumnCollection& Columns() const;

    // The grid's widget while its form is loaded, else nullptr.
    DBGridWidget* qtWidget() const;
};

}  // namespace forms
