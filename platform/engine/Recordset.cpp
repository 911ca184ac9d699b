/*
 * Keeps a table's rows as a list of rowids read at opening, and fetches cell values from the file
 * when asked. The position is an index into that list. Edits are staged: AddNew or Edit fills a
 * buffer, setting a field changes the buffer and marks the column, and Update checks the marked
 * columns and writes only those in one transaction. Moving to a row drops a pending edit. Rows
 * that other connections add later are not in the list; rows they delete stay in it and raise an
 * error when fetched.
 */
#include "Recordset.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "Connection.h"
#include "DeclaredType.h"
#include "EngineError.h"
#include "Statement.h"

namespace engine {

namespace {

// Names cannot be bound as parameters, so they go into the SQL in double quotes, with inner quotes
// doubled: a"b becomes "a""b".
std::string quoted(const std::string& identifier) {
    std::string text = "\"";
    for (const char c : identifier) {
        text += c;
        if (c == '"')
            text += '"';
    }
    return text + "\"";
}

// Not std::tolower: it follows the C locale, which Qt sets from the user's.
char foldedAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// SQLite's own rule for names: letter case folds in ASCII only.
bool sameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldedAscii(a[i]) != foldedAscii(b[i]))
            return false;
    }
    return true;
}

struct Column {
    std::string name;
    DeclaredType type;
};

enum class Pending { None, Adding, Editing };

}  // namespace

struct Recordset::State {
    std::shared_ptr<Connection> connection;  // null once closed
    std::string table;
    std::string name;  // for error texts: the table and its file
    std::vector<Column> columns;
    // Row i of the recordset is rowids[i]. The list is filled at opening and only grows, through
    // insert.
    std::vector<std::int64_t> rowids;
    // Rowids ascend as long as every added row took a rowid above the last.
    bool ascending = true;
    // -1 before the first row, rowids.size() after the last one.
    std::int64_t position = 0;
    // Set by FindFirst alone; moving does not reset it.
    bool noMatch = false;
    Pending pending = Pending::None;
    // buffer and changed are indexed like columns, and count only while pending is not None.
    std::vector<Variant> buffer;
    std::vector<bool> changed;

    // Fails both when this recordset was closed and when the database under it was.
    Connection& open() const {
        if (!connection || !connection->isOpen())
            throw runtime::RuntimeError(
                kObjectInvalid,
                "Object invalid or no longer set: the recordset on " + name + " is closed");
        return *connection;
    }
    std::int64_t size() const { return static_cast<std::int64_t>(rowids.size()); }
    bool hasCurrent() const { return position >= 0 && position < size(); }
    bool empty() const { return rowids.empty(); }

    // Dropping the edit here ensures that a pending Edit always belongs to the row at position,
    // which update relies on.
    void moveTo(std::int64_t target) {
        pending = Pending::None;
        position = target;
    }

    [[noreturn]] void raiseNoCurrent(const std::string& why) const {
        throw runtime::RuntimeError(kNoCurrentRecord,
                                    "No current record: " + why + " (" + name + ")");
    }

    // The place after the last row is no valid target: with 3 rows, 0 to 2 pass and 3 raises.
    void checkPosition(std::int64_t target) const {
        if (target < 0 || target >= size())
            throw runtime::RuntimeError(kInvalidArgument,
                                        "Invalid argument: position " + std::to_string(target) +
                                            " outside the " + std::to_string(size()) + " rows of " +
                                            name);
    }

    std::size_t columnOf(const std::string& field) const {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (sameName(columns[i].name, field))
                return i;
        }
        throw runtime::RuntimeError(
            kItemNotFound, "Item not found in this collection: field '" + field + "' of " + name);
    }

    // Reads the whole row even when the caller wants one cell. Values are matched to columns by
    // index, so this depends on SELECT * giving them in the order in which the constructor listed
    // them.
    std::vector<Variant> fetch(std::int64_t rowid) const {
        Statement statement(open(), "SELECT * FROM " + quoted(table) + " WHERE rowid = ?",
                            kInvalidArgument, "Cannot read a row of " + name);
        statement.bind(1, Variant(rowid));
        if (!statement.step())
            throw runtime::RuntimeError(
                kRecordDeleted, "Record is deleted: another user removed this row of " + name);
        std::vector<Variant> values;
        for (std::size_t i = 0; i < columns.size(); ++i)
            values.push_back(statement.column(static_cast<int>(i)));
        return values;
    }

    // With the rowids ascending, the first match in rowid order that the
    // recordset holds is its first; the scan stops there.
    std::optional<std::int64_t> firstInRowidOrder(Statement& matches) const {
        while (matches.step()) {
            const std::int64_t rowid = matches.column(0).toInteger();
            // A match missing from the list was added elsewhere after opening and is skipped. With
            // rowids 1, 3, 7 and matches 2, 3, the search for 2 lands on 3 and is passed over;
            // then 3 gives position 1.
            const auto at = std::lower_bound(rowids.begin(), rowids.end(), rowid);
            if (at != rowids.end() && *at == rowid)
                return at - rowids.begin();
        }
        return std::nullopt;
    }

    // Once the list is out of order, the first match by rowid need not be the first by position,
    // so all matches are collected before the list is walked. With rowids 5, 9, 2 and matches 2,
    // 9, the answer is position 1, the row 9.
    std::optional<std::int64_t> firstInAnyOrder(Statement& matches) const {
        std::unordered_set<std::int64_t> matched;
        while (matches.step())
            matched.insert(matches.column(0).toInteger());
        for (std::size_t i = 0; i < rowids.size(); ++i) {
            if (matched.count(rowids[i]) != 0)
                return static_cast<std::int64_t>(i);
        }
        return std::nullopt;
    }

    // An edit already pending is replaced without being stored.
    void startEdit(Pending mode, std::vector<Variant> values) {
        pending = mode;
        buffer = std::move(values);
        changed.assign(columns.size(), false);
    }

    // The changed columns and their values as they are to be stored.
    std::vector<std::pair<std::size_t, Variant>> admittedChanges() const {
        // Each entry keeps its column's index, and the entries follow column order; the SQL text
        // and the bound values both rely on that order.
        std::vector<std::pair<std::size_t, Variant>> changes;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (changed[i])
                changes.emplace_back(i, columns[i].type.admit(buffer[i], columns[i].name));
        }
        return changes;
    }

    // Columns that were not set are left out of the statement, so SQLite gives them their
    // defaults. Setting pname and pval gives ("pname", "pval") VALUES (?, ?).
    void insert(const std::vector<std::pair<std::size_t, Variant>>& changes) {
        Connection& c = open();
        std::string names;
        std::string values;
        for (const auto& [column, value] : changes) {
            names += (names.empty() ? "" : ", ") + quoted(columns[column].name);
            values += values.empty() ? "?" : ", ?";
        }
        // SQL has no form with an empty column list, so a row with no field set needs DEFAULT
        // VALUES.
        const std::string sql =
            "INSERT INTO " + quoted(table) +
            (changes.empty() ? " DEFAULT VALUES" : " (" + names + ") VALUES (" + values + ")");
        std::int64_t rowid = 0;
        c.write([&] {
            Statement statement(c, sql, kInvalidArgument, "Cannot add a row to " + name);
            bindAll(statement, changes);
            statement.step();
            // Read straight after the insert, before another insert on this connection can replace
            // it. If the write fails, the exception leaves the list and position untouched.
            rowid = c.lastInsertRowid();
        });
        // Must be taken before the list grows. With 3 rows and position 3, the new row would
        // otherwise become current by accident; instead position moves to 4. A position on a row
        // stays there.
        const bool afterLast = position == size();
        // A row can get a rowid below the last one, for instance through an INTEGER PRIMARY KEY
        // column set by hand. Once false, the flag stays false and searches use the slower path.
        ascending = ascending && (rowids.empty() || rowid > rowids.back());
        rowids.push_back(rowid);
        if (afterLast)
            position = size();
    }

    void update(const std::vector<std::pair<std::size_t, Variant>>& changes) {
        // With no field set there is nothing to write: no transaction starts, and a row deleted
        // elsewhere goes unnoticed.
        if (changes.empty())
            return;
        Connection& c = open();
        std::string assignments;
        for (const auto& change : changes)
            assignments +=
                (assignments.empty() ? "" : ", ") + quoted(columns[change.first].name) + " = ?";
        const std::string sql =
            "UPDATE " + quoted(table) + " SET " + assignments + " WHERE rowid = ?";
        const std::int64_t rowid = rowids[static_cast<std::size_t>(position)];
        c.write([&] {
            Statement statement(c, sql, kInvalidArgument, "Cannot update a row of " + name);
            bindAll(statement, changes);
            // SQLite numbers parameters from 1 and the rowid's comes after the assignments, so
            // with two changes it is the third.
            statement.bind(static_cast<int>(changes.size()) + 1, Variant(rowid));
            statement.step();
            // No row changed means the WHERE found none. Throwing inside the body makes write roll
            // back.
            if (c.changes() == 0)
                throw runtime::RuntimeError(
                    kRecordDeleted, "Record is deleted: another user removed this row of " + name);
        });
    }

    static void bindAll(Statement& statement,
                        const std::vector<std::pair<std::size_t, Variant>>& changes) {
        for (std::size_t i = 0; i < changes.size(); ++i)
            statement.bind(static_cast<int>(i) + 1, changes[i].second);
    }
};

Recordset::Recordset(std::shared_ptr<Connection> connection, const std::string& table)
    : m_state(std::make_unique<State>()) {
    State& s = *m_state;
    s.connection = std::move(connection);
    s.table = table;
    s.name = "table '" + table + "' in '" + s.connection->name() + "'";
    const std::string context = "Cannot open " + s.name;
    Statement columns(*s.connection, "SELECT name, type FROM pragma_table_info(?)",
                      kInvalidArgument, context);
    columns.bind(1, table);
    while (columns.step())
        s.columns.push_back({columns.column(0).toText(), DeclaredType(columns.column(1).toText())});
    if (s.columns.empty())
        throw runtime::RuntimeError(kTableNotFound, "Could not find " + s.name);
    // Without the ORDER BY, SQLite may scan an index and give its order.
    Statement rows(*s.connection, "SELECT rowid FROM " + quoted(table) + " ORDER BY rowid",
                   kInvalidArgument, context);
    // All rowids are loaded here, so the time and memory for opening grow with the table.
    while (rows.step())
        s.rowids.push_back(rows.column(0).toInteger());
}

Recordset::~Recordset() = default;

// Searches from the first row, wherever the position is. The criteria becomes part of the SQL
// text, while the arguments are bound to its parameters in order.
void Recordset::FindFirst(const std::string& criteria, const std::vector<Variant>& arguments) {
    State& s = *m_state;
    Statement query(s.open(),
                    "SELECT rowid FROM " + quoted(s.table) + " WHERE (" + criteria +
                        ") ORDER BY rowid",
                    kSyntaxInExpression, "Invalid criteria '" + criteria + "' on " + s.name);
    // SQLite reads an unbound parameter as NULL, so too few values would give a wrong result
    // instead of an error.
    if (query.parameterCount() != static_cast<int>(arguments.size()))
        throw runtime::RuntimeError(kInvalidArgument,
                                    "Invalid argument: the criteria '" + criteria + "' takes " +
                                        std::to_string(query.parameterCount()) + " values, not " +
                                        std::to_string(arguments.size()));
    for (std::size_t i = 0; i < arguments.size(); ++i)
        query.bind(static_cast<int>(i) + 1, arguments[i]);
    const auto found = s.ascending ? s.firstInRowidOrder(query) : s.firstInAnyOrder(query);
    // Without a match, the position and a pending edit stay as they were.
    s.noMatch = !found;
    if (found)
        s.moveTo(*found);
}

bool Recordset::NoMatch() const {
    m_state->open();
    return m_state->noMatch;
}

void Recordset::MoveFirst() {
    State& s = *m_state;
    s.open();
    if (s.empty())
        s.raiseNoCurrent("the recordset has no rows");
    s.moveTo(0);
}

void Recordset::MoveNext() {
    State& s = *m_state;
    // From the last row the move succeeds and leaves no current row; the next call raises 3021.
    // Eof also checks that the recordset is open.
    if (Eof())
        s.raiseNoCurrent("already past the last row");
    s.moveTo(s.position + 1);
}

bool Recordset::Eof() const {
    m_state->open();
    // An empty recordset is at its end from the start, as position and size are both 0.
    return m_state->position >= m_state->size();
}

std::int32_t Recordset::AbsolutePosition() const {
    m_state->open();
    // The place after the last row is reported as -1 too, so Eof is what identifies it.
    return m_state->hasCurrent() ? static_cast<std::int32_t>(m_state->position) : -1;
}

void Recordset::SetAbsolutePosition(std::int32_t position) {
    m_state->open();
    m_state->checkPosition(position);
    // Drops a pending edit even when the target is the current row.
    m_state->moveTo(position);
}

std::int32_t Recordset::RecordCount() const {
    m_state->open();
    // Counts the list, so rows deleted by another connection are still included.
    return static_cast<std::int32_t>(m_state->size());
}

void Recordset::AddNew() {
    State& s = *m_state;
    s.open();
    // The position does not change; until Update, fields read from the new buffer instead of the
    // current row.
    s.startEdit(Pending::Adding, std::vector<Variant>(s.columns.size()));
}

void Recordset::Edit() {
    State& s = *m_state;
    s.open();
    if (!s.hasCurrent())
        s.raiseNoCurrent("Edit needs a current row");
    // The row is fetched before the edit starts, so if it has been deleted, 3167 is raised and the
    // earlier state remains.
    s.startEdit(Pending::Editing, s.fetch(s.rowids[static_cast<std::size_t>(s.position)]));
}

void Recordset::Update(int type) {
    State& s = *m_state;
    s.open();
    if (type != dbUpdateRegular)
        throw runtime::RuntimeError(kInvalidArgument, "Invalid argument: update type " +
                                                          std::to_string(type) + " on " + s.name);
    if (s.pending == Pending::None)
        throw runtime::RuntimeError(kUpdateWithoutEdit,
                                    "Update without AddNew or Edit on " + s.name);
    // Values are checked before any transaction begins, so one that does not fit raises with
    // nothing written.
    const auto changes = s.admittedChanges();
    if (s.pending == Pending::Adding)
        s.insert(changes);
    else
        s.update(changes);
    // Reached only after success. After a failure the edit stays pending, so the caller can
    // correct a field and call Update again, or cancel.
    s.pending = Pending::None;
}

void Recordset::CancelUpdate() {
    State& s = *m_state;
    s.open();
    if (s.pending == Pending::None)
        throw runtime::RuntimeError(kUpdateWithoutEdit,
                                    "CancelUpdate without AddNew or Edit on " + s.name);
    s.pending = Pending::None;
}

bool Recordset::isEditing() const {
    m_state->open();
    return m_state->pending != Pending::None;
}

Field Recordset::Fields(const std::string& name) {
    m_state->open();
    // The name is resolved once, here. The Field refers back to this recordset and must not
    // outlive it.
    return Field(*this, m_state->columnOf(name));
}

// Reads the stored row without moving the position or ending an edit; a pending change to that row
// does not show.
Variant Recordset::valueAt(std::int32_t position, const std::string& fieldName) {
    State& s = *m_state;
    s.open();
    const std::size_t column = s.columnOf(fieldName);
    s.checkPosition(position);
    return s.fetch(s.rowids[static_cast<std::size_t>(position)])[column];
}

void Recordset::Close() {
    m_state->open();
    m_state->pending = Pending::None;
    // Gives up only this recordset's share of the connection; a database still holding it stays
    // open. A second Close raises 3420.
    m_state->connection.reset();
}

Variant Recordset::fieldValue(std::size_t column) {
    State& s = *m_state;
    s.open();
    // Checked before the current row, because AddNew also works where no row is current.
    if (s.pending != Pending::None)
        return s.buffer[column];
    if (!s.hasCurrent())
        s.raiseNoCurrent("no row is current");
    return s.fetch(s.rowids[static_cast<std::size_t>(s.position)])[column];
}

void Recordset::setFieldValue(std::size_t column, const Variant& value) {
    State& s = *m_state;
    s.open();
    if (s.pending == Pending::None)
        throw runtime::RuntimeError(
            kUpdateWithoutEdit,
            "Setting field '" + s.columns[column].name + "' without AddNew or Edit on " + s.name);
    s.buffer[column] = value;
    // Marked even if the value equals the old one, so Update writes the column anyway.
    s.changed[column] = true;
}

}  // namespace engine
