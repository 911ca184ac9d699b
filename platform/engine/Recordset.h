#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Variant.h"

namespace engine {

class Connection;
class Recordset;

enum UpdateTypeEnum : int { dbUpdateRegular = 1 };

// One field of a recordset's current row, taken by name. Reads show the
// pending edit while AddNew or Edit is in progress.
class Field {
public:
    Field(Recordset& recordset, std::size_t column) : m_recordset(recordset), m_column(column) {}

    Variant Value() const;
    // Only between AddNew or Edit and Update; else raises 3020.
    void SetValue(const Variant& value);

private:
    Recordset& m_recordset;
    std::size_t m_column;
};

// An updatable dynaset over one table. The row set is the table's rowids, in
// storage order, taken at the open (rows added through this recordset join at
// the end); values are fetched per row by rowid in short statements that are
// reset at once, so a recordset never holds a lock between calls.
class Recordset {
public:
    Recordset(std::shared_ptr<Connection> connection, std::string table);
    ~Recordset();

    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // Finds the first row, counting from the first, for which the criteria
    // expression (written by the caller's code, with ? placeholders) is true
    // for the bound arguments. Found: that row becomes current and NoMatch is
    // false. Not found: NoMatch is true and the current row stays.
    void FindFirst(const std::string& criteria, const std::vector<Variant>& arguments = {});
    bool NoMatch() const;

    void MoveFirst();     // 3021 on an empty recordset
    void MoveLast();      // 3021 on an empty recordset
    void MoveNext();      // 3021 when already past the last row
    void MovePrevious();  // 3021 when already before the first row
    bool Eof() const;
    bool Bof() const;

    // Position of the current row from 0; -1 when there is none.
    std::int32_t AbsolutePosition() const;
    // Makes the row at that position current; 3001 outside 0..RecordCount-1.
    void SetAbsolutePosition(std::int32_t position);
    std::int32_t RecordCount() const;

    // Starts a new row (all fields Null) or an edit of the current row (3021
    // without one). Update stores it in one transaction after checking every
    // declared width and range: a refused row stores nothing (3163, 3349).
    void AddNew();
    void Edit();
    void Update(int type = dbUpdateRegular, bool force = false);
    void CancelUpdate();
    bool isEditing() const;

    Field Fields(const std::string& name);  // 3265 for an unknown name
    std::vector<std::string> fieldNames() const;

    // A value of the row at a position, without moving the current row.
    Variant valueAt(std::int32_t position, const std::string& fieldName);

    void Close();

private:
    friend class Field;
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace engine
