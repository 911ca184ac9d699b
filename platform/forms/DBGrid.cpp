#include "DBGrid.h"

#include <QHeaderView>

#include "DataControl.h"
#include "FontMapping.h"
#include "GridModel.h"
#include "ModalSeam.h"
#include "platform/engine/EngineError.h"
#include "platform/engine/Recordset.h"
#include "platform/runtime/DefaultReport.h"

namespace forms {

namespace {

bool sameName(const std::string& left, const std::string& right) {
    return QString::fromStdString(left).compare(QString::fromStdString(right),
                                                Qt::CaseInsensitive) == 0;
}

}  // namespace

DBGrid::DBGrid(QWidget* parent, const std::string& name, const Twips::Rect& place,
               DataControl& dataSource)
    : QTableView(parent),
      m_columns(*this, name,
                static_cast<float>(horizontalHeader()->defaultSectionSize()) * Twips::perPixelX()),
      m_model(new GridModel(dataSource, m_columns, this)) {
    setObjectName(QString::fromStdString(name));
    setGeometry(Twips::toPixels(place));
    setFont(FontMapping::font("굴림체", 9.75));
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setTabKeyNavigation(false);

    connect(&dataSource, &DataControl::recordsetReplaced, this, [this] {
        m_model->resetRows();
        followRecordset();
    });
    connect(&dataSource, &DataControl::currentRowMoved, this, &DBGrid::followRecordset);
    connect(m_model, &GridModel::writeRefused, this, &DBGrid::showRefusal, Qt::QueuedConnection);
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The base stores an edit of the cell being left before the row moves.
    QTableView::currentChanged(current, previous);
    if (!current.isValid())
        return;
    runtime::DefaultReport::runTrapped([&] {
        const auto rows = m_model->recordset();
        if (!rows)
            return;
        if (rows->AbsolutePosition() != current.row())
            rows->SetAbsolutePosition(current.row());
        m_model->markCurrentRow(rows->AbsolutePosition());
    });
}

void DBGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Tab in an open cell leaves the grid as it does from a closed one.
    const bool forward = hint == QAbstractItemDelegate::EditNextItem;
    const bool backward = hint == QAbstractItemDelegate::EditPreviousItem;
    QTableView::closeEditor(editor, forward || backward ? QAbstractItemDelegate::NoHint : hint);
    if (forward || backward)
        focusNextPrevChild(forward);
}

void DBGrid::checkDataField(const std::string& dataField) {
    const auto rows = m_model->recordset();
    if (!rows)
        return;
    for (const std::string& field : rows->fieldNames())
        if (sameName(field, dataField))
            return;
    throw runtime::RuntimeError(
        engine::kItemNotFound,
        objectName().toStdString() + ": the record source has no field \"" + dataField + "\"");
}

void DBGrid::columnInserted(std::int32_t position) {
    m_model->columnInserted(position);
    showColumn(position);
    followRecordset();
}

void DBGrid::columnRemoved(std::int32_t position) {
    m_model->columnRemoved(position);
}

void DBGrid::columnChanged(std::int32_t position) {
    m_model->columnChanged(position);
    showColumn(position);
}

void DBGrid::showColumn(int position) {
    const Column& column = m_columns.Item(position);
    setColumnWidth(position, Twips::toPixelsX(column.Width()));
    setColumnHidden(position, !column.Visible());
}

void DBGrid::followRecordset() {
    runtime::DefaultReport::runTrapped([this] {
        const auto rows = m_model->recordset();
        const int row = rows ? rows->AbsolutePosition() : -1;
        m_model->markCurrentRow(row);
        if (row < 0 || m_model->columnCount() == 0 || currentIndex().row() == row)
            return;
        const int column = currentIndex().isValid() ? currentIndex().column() : 0;
        setCurrentIndex(m_model->index(row, column));
    });
}

void DBGrid::showRefusal(int number, const QString& text) {
    ModalSeam::current().messageBox(
        this, {"Error " + std::to_string(number) + ": " + text.toStdString(), 48, "Lanternhold"});
}

}  // namespace forms
