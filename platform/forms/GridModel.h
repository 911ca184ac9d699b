#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>
#include <QStringList>

#include "DataControlWidget.h"
#include "platform/runtime/RuntimeError.h"

namespace forms {

class ColumnCollection;

// The rows of a data control's recordset under a grid's columns. Values are
// read by row position when the view asks for them, so only shown rows are
// read, and each row read is kept only until control returns to the event
// loop: a paint reads a row once, and the next paint shows what was written
// meanwhile, here or by another connection. An edit is stored at once as an
// edit of that row through the recordset; a refused one is cancelled.
// A row deleted by another connection shows empty. Any other failed read
// shows empty too and goes to the default report, once until that row reads
// again or the rows are refreshed.
class GridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    GridModel(DataControlWidget& source, const ColumnCollection& columns, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    std::shared_ptr<engine::Recordset> recordset() const;

    // Called by the grid when the data control opened another recordset and
    // after each change of its column collection.
    void resetRows();
    void columnInserted(int position);
    void columnRemoved(int position);
    void columnChanged(int position);

    // The row whose record selector is marked; -1 for none.
    void markCurrentRow(int row);

    // How many rows were read from the recordset so far.
    std::int64_t rowsRead() const { return m_rowsRead; }

Q_SIGNALS:
    void writeRefused(int number, const QString& text);

private:
    const QStringList& rowValues(int row) const;
    void reportReadFailure(int row, const runtime::RuntimeError& error) const;
    QString storedText(int row, const std::string& dataField) const;

    QPointer<DataControlWidget> m_source;
    const ColumnCollection& m_columns;
    int m_rowCount = 0;
    int m_columnCount = 0;
    int m_markedRow = -1;
    mutable QHash<int, QStringList> m_cache;
    mutable std::int64_t m_rowsRead = 0;
    // The row whose failed read was reported; -1 while reads succeed.
    mutable int m_failedRow = -1;
};

}  // namespace forms
