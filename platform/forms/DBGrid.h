#pragma once

#include <string>

#include <QTableView>

#include "ColumnCollection.h"
#include "ColumnListener.h"
#include "Twips.h"

namespace forms {

class DataControl;
class GridModel;

// A grid bound to a data control. It shows the recordset's rows under its
// columns, with a header row of the columns' captions and record selectors
// that mark the current row; that row is the recordset's current row, moved
// by the grid and by the data control's navigator alike. A cell is edited in
// place, and the edit is stored in that row when the cell is left; a refused
// write (3163 for a text too long for its field) shows in a message box and
// the field keeps its stored value. Rows are neither added nor deleted here.
// Arrows move between cells and stop at the edges; Tab and Shift+Tab move
// the focus to the window's next or previous control.
class DBGrid : public QTableView, private ColumnListener {
    Q_OBJECT

public:
    DBGrid(QWidget* parent, const std::string& name, const Twips::Rect& place,
           DataControl& dataSource);

    ColumnCollection& Columns() { return m_columns; }

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void checkDataField(const std::string& dataField) override;
    void columnInserted(std::int32_t position) override;
    void columnRemoved(std::int32_t position) override;
    void columnChanged(std::int32_t position) override;

    void showColumn(int position);
    void followRecordset();
    void showRefusal(int number, const QString& text);

    ColumnCollection m_columns;
    GridModel* m_model;
};

}  // namespace forms
