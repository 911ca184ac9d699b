#pragma once

#include <string>

#include <QTableView>

#include "ColumnCollection.h"
#include "ColumnListener.h"

namespace forms {

class DataControlWidget;
class GridModel;

// The bound grid on a loaded form (see DBGrid): a table view over the data
// control's recordset, its current row kept equal to the recordset's.
class DBGridWidget : public QTableView, private ColumnListener {
    Q_OBJECT

public:
    DBGridWidget(QWidget* parent, DataControlWidget& dataSource);

    ColumnCollection& columns() { return m_columns; }

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    std::string owner() const override;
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
