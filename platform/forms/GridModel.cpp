/*
 * Presents the recordset of a data control to a Qt view, one cached row at a time. data() takes
 * its cell from rowValues(), which reads a whole row through storedText() and keeps it until the
 * event loop runs again; setData() writes through the recordset and drops that row from the cache.
 * Row and column counts are kept here rather than asked for, so they are right only if the grid
 * calls resetRows() and the column methods after its changes. The cache and the mark of a failed
 * row are mutable because reading happens in const methods.
 */
#include "GridModel.h"

#include <QTimer>

#include "ColumnCollection.h"
#include "TextConversion.h"
#include "platform/engine/EngineError.h"
#include "platform/engine/Recordset.h"
#include "platform/runtime/DefaultReport.h"

namespace forms {

namespace {

// More rows than any screen shows; beyond it the cache starts afresh.
constexpr int kCachedRows = 512;

const QChar kRecordSelector(0x25B6);

// Called while a refused write is being handled, so it lets no second error out in place of the
// first.
void cancelPendingEdit(engine::Recordset& recordset) noexcept {
    try {
        if (recordset.isEditing())
            recordset.CancelUpdate();
    } catch (...) {
        // A recordset that cannot cancel has no pending edit left to drop.
    }
}

}  // namespace

GridModel::GridModel(DataControlWidget& source, const ColumnCollection& columns, QObject* parent)
    : QAbstractTableModel(parent), m_source(&source), m_columns(columns) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rowCount;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columnCount;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // value() gives an empty string, where an index operator would fail, for a column beyond the
    // cached list.
    return rowValues(index.row()).value(index.column());
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section == m_markedRow ? QString(kRecordSelector) : QString();
    // The grid reports a removed column after the collection has lost it, so the view may still
    // ask for a section that is gone.
    if (section >= m_columns.Count())
        return {};
    return TextConversion::fromUtf8(m_columns.Item(section).Caption());
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() < m_columns.Count() &&
        !m_columns.Item(index.column()).DataField().empty())
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const auto rows = recordset();
    if (role != Qt::EditRole || !index.isValid() || !rows)
        return false;
    const std::string dataField = m_columns.Item(index.column()).DataField();
    const QString text = value.toString();
    bool stored = true;
    try {
        // Compares with the recordset, not the cache. An unchanged text neither writes nor moves
        // the current record, and since a null field reads as empty, leaving it empty keeps the
        // null.
        if (text != storedText(index.row(), dataField)) {
            // Edit() works on the current record, so the edited row has to become current first.
            if (rows->AbsolutePosition() != index.row())
                rows->SetAbsolutePosition(index.row());
            rows->Edit();
            rows->Fields(dataField).SetValue(engine::Variant(TextConversion::toUtf8(text)));
            rows->Update();
        }
    } catch (...) {
        const runtime::RuntimeError error = runtime::DefaultReport::currentError();
        cancelPendingEdit(*rows);
        stored = false;
        Q_EMIT writeRefused(error.number(), TextConversion::fromUtf8(error.text()));
    }
    // Done after a refusal too: the view then reads the row again and shows the stored text
    // instead of the refused one.
    m_cache.remove(index.row());
    Q_EMIT dataChanged(index, index);
    return stored;
}

std::shared_ptr<engine::Recordset> GridModel::recordset() const {
    return m_source ? m_source->recordset() : nullptr;
}

void GridModel::resetRows() {
    beginResetModel();
    m_cache.clear();
    const auto rows = recordset();
    // Counted once per reset, so rows added later stay unseen until the next one.
    m_rowCount = rows ? rows->RecordCount() : 0;
    m_markedRow = -1;
    m_failedRow = -1;
    endResetModel();
}

void GridModel::columnInserted(int position) {
    // Qt requires the count to change between the begin and end calls. Cached rows hold their
    // values by column position, so they would be out of step with the new columns.
    beginInsertColumns({}, position, position);
    m_cache.clear();
    ++m_columnCount;
    endInsertColumns();
}

void GridModel::columnRemoved(int position) {
    beginRemoveColumns({}, position, position);
    m_cache.clear();
    --m_columnCount;
    endRemoveColumns();
}

void GridModel::columnChanged(int position) {
    m_cache.clear();
    Q_EMIT headerDataChanged(Qt::Horizontal, position, position);
    // Without rows the last index would be row -1, which is invalid.
    if (m_rowCount > 0)
        Q_EMIT dataChanged(index(0, position), index(m_rowCount - 1, position));
}

void GridModel::markCurrentRow(int row) {
    const int previous = m_markedRow;
    if (row == previous)
        return;
    m_markedRow = row;
    // Moving the mark from row 2 to row 5 repaints both headers; -1 and rows past the end have
    // none to repaint.
    for (const int changed : {previous, row})
        if (changed >= 0 && changed < m_rowCount)
            Q_EMIT headerDataChanged(Qt::Vertical, changed, changed);
}

// The reference points into the cache and holds only until the cache next changes, so a caller
// takes its value at once, as data() does.
const QStringList& GridModel::rowValues(int row) const {
    if (const auto cached = m_cache.constFind(row); cached != m_cache.constEnd())
        return *cached;
    if (m_cache.size() >= kCachedRows)
        m_cache.clear();
    // Only the first row put into an empty cache starts the timer, not each row. A timer left from
    // an earlier filling may clear a later one early, which costs just another read.
    if (m_cache.isEmpty())
        QTimer::singleShot(0, this, [this] { m_cache.clear(); });
    QStringList values;
    bool failed = false;
    for (int column = 0; column < m_columnCount; ++column) {
        // Trapped for each column, so that one unreadable field leaves the others shown; the empty
        // string appended for it keeps list positions equal to column numbers.
        try {
            values.append(storedText(row, m_columns.Item(column).DataField()));
        } catch (...) {
            // A row that another connection deleted shows empty; so does any
            // other failure, but that is reported.
            const runtime::RuntimeError error = runtime::DefaultReport::currentError();
            values.append(QString());
            if (error.number() != engine::kRecordDeleted) {
                failed = true;
                reportReadFailure(row, error);
            }
        }
    }
    // A row deleted elsewhere does not count as failed here, so it lifts the mark as well.
    if (!failed && row == m_failedRow)
        m_failedRow = -1;
    ++m_rowsRead;
    return *m_cache.insert(row, values);
}

void GridModel::reportReadFailure(int row, const runtime::RuntimeError& error) const {
    // Each paint reads every shown row again: one report per failure until
    // the row that failed reads again or the rows are refreshed.
    if (m_failedRow >= 0)
        return;
    // Set now and not in the timer, so that further failures in the same paint stay silent. If row
    // 7 fails and then row 9, only row 7 is reported, until row 7 reads again or resetRows() runs.
    m_failedRow = row;
    // A message box must not open inside a paint, so it waits for the event loop.
    QTimer::singleShot(0, this, [error] { runtime::DefaultReport::report(error); });
}

QString GridModel::storedText(int row, const std::string& dataField) const {
    const auto rows = recordset();
    // A column bound to no field, or a source without a recordset, shows empty and raises nothing.
    if (dataField.empty() || !rows)
        return {};
    const engine::Variant value = rows->valueAt(row, dataField);
    return value.IsNull() ? QString() : TextConversion::fromUtf8(value.toText());
}

}  // namespace forms
