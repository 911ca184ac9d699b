/*
 * Shows a recordset as a table and keeps the view's current row and the recordset's current row
 * equal in both directions. A move in the view arrives in currentChanged and is written to the
 * recordset; a move or replacement on the data control's side arrives in followRecordset and is
 * applied to the view. Column changes come in through the listener methods, which update the model
 * before the view.
 */
#include "DBGridWidget.h"

#include <QHeaderView>

#include "DataControlWidget.h"
#include "Dialogs.h"
#include "EventBridge.h"
#include "GridModel.h"
#include "Screen.h"
#include "TextConversion.h"
#include "Twips.h"
#include "platform/engine/EngineError.h"
#include "platform/engine/Recordset.h"

namespace forms {

// The collection is declared before the model in the class, so it exists when the model receives
// it.
DBGridWidget::DBGridWidget(QWidget* parent, DataControlWidget& dataSource)
    : QTableView(parent),
      m_columns(*this, static_cast<float>(horizontalHeader()->defaultSectionSize()) *
                           Screen::TwipsPerPixelX()),
      m_model(new GridModel(dataSource, m_columns, this)) {
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setTabKeyNavigation(false);

    connect(&dataSource, &DataControlWidget::recordsetReplaced, this, [this] {
        m_model->resetRows();
        followRecordset();
    });
    connect(&dataSource, &DataControlWidget::currentRowMoved, this, &DBGridWidget::followRecordset);
    // Queued, so that the message box opens from the event loop, after the refused write has
    // returned, and not in the middle of it.
    connect(m_model, &GridModel::writeRefused, this, &DBGridWidget::showRefusal,
            Qt::QueuedConnection);
}

void DBGridWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The base stores an edit of the cell being left before the row moves.
    QTableView::currentChanged(current, previous);
    if (!current.isValid())
        return;
    EventBridge::raise([&] {
        const auto rows = m_model->recordset();
        if (!rows)
            return;
        // Ends the round trip: when followRecordset has just set the current index, the positions
        // already agree and the recordset is not moved again.
        if (rows->AbsolutePosition() != current.row())
            rows->SetAbsolutePosition(current.row());
        m_model->markCurrentRow(rows->AbsolutePosition());
    });
}

void DBGridWidget::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Tab in an open cell leaves the grid as it does from a closed one.
    const bool forward = hint == QAbstractItemDelegate::EditNextItem;
    const bool backward = hint == QAbstractItemDelegate::EditPreviousItem;
    QTableView::closeEditor(editor, forward || backward ? QAbstractItemDelegate::NoHint : hint);
    if (forward || backward)
        focusNextPrevChild(forward);
}

std::string DBGridWidget::owner() const {
    return TextConversion::toUtf8(objectName());
}

void DBGridWidget::checkDataField(const std::string& dataField) {
    const auto rows = m_model->recordset();
    // Without an open recordset there is nothing to check against, so any name is accepted.
    if (!rows)
        return;
    // The recordset's own lookup, so that the grid accepts exactly the names
    // that its reads will find.
    try {
        rows->Fields(dataField);
    } catch (const runtime::RuntimeError& error) {
        // Only the missing-field error is reworded to name the grid; other errors pass through
        // unchanged.
        if (error.number() != engine::kItemNotFound)
            throw;
        throw runtime::RuntimeError(error.number(), owner() + ": " + error.text());
    }
}

void DBGridWidget::columnInserted(std::int32_t position) {
    // The model goes first, because the width and visibility set next apply to a column the view
    // must already have.
    m_model->columnInserted(position);
    showColumn(position);
    // The first column makes a current cell possible; until then followRecordset returns early,
    // having only marked the row.
    followRecordset();
}

void DBGridWidget::columnRemoved(std::int32_t position) {
    m_model->columnRemoved(position);
}

void DBGridWidget::columnChanged(std::int32_t position) {
    m_model->columnChanged(position);
    showColumn(position);
}

void DBGridWidget::showColumn(int position) {
    const Column& column = m_columns.Item(position);
    setColumnWidth(position, Twips::xToPixels(column.Width()));
    setColumnHidden(position, !column.Visible());
}

void DBGridWidget::followRecordset() {
    EventBridge::raise([this] {
        const auto rows = m_model->recordset();
        const int row = rows ? rows->AbsolutePosition() : -1;
        m_model->markCurrentRow(row);
        if (row < 0 || m_model->columnCount() == 0 || currentIndex().row() == row)
            return;
        // Keeps the user's column: with the view at row 2, column 1 and the recordset at 4, the
        // new cell is row 4, column 1. Without a current cell it starts at column 0.
        const int column = currentIndex().isValid() ? currentIndex().column() : 0;
        setCurrentIndex(m_model->index(row, column));
    });
}

void DBGridWidget::showRefusal(int number, const QString& text) {
    MsgBox("Error " + std::to_string(number) + ": " + TextConversion::toUtf8(text), 48);
}

}  // namespace forms
