#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Field.h"
#include "Variant.h"

namespace engine {

class Connection;

enum UpdateTypeEnum : int { dbUpdateRegular = 1 };

// An updatable dynaset over one table. The row set is the table's rowids, in
// storage order, taken at the open; values are fetched per row by rowid in
// short statements that end at once, so a recordset holds no lock between
// calls, and another connection's committed writes show at the next read.
// Moving to another row drops a pending AddNew or Edit, as does Close. Every
// use after Close, or after its database closed, raises 3420.
class Recordset {
public:
    // 3078 when the connection's file has no such table.
    Recordset(std::shared_ptr<Connection> connection, const std::string& table);
    ~Recordset();

    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // Finds the first row, counting from the first, for which the criteria
    // (an SQL expression written by the caller's code, with ? placeholders
    // for the arguments, which are bound as values) is true; 3075 for a
    // criteria SQLite cannot compile. Found: that row becomes current and
    // NoMatch is false. Not found: NoMatch is true and the current row stays.
    void FindFirst(const std::string& criteria, const std::vector<Variant>& arguments = {});
    bool NoMatch() const;

    void MoveFirst();  // 3021 on an empty recordset
    void MoveNext();   // 3021 when already past the last row
    bool Eof() const;

    // Position of the current row from 0; -1 when there is none.
    std::int32_t AbsolutePosition() const;
    // Makes the row at that position current; 3001 outside 0..RecordCount-1.
    void SetAbsolutePosition(std::int32_t position);
    std::int32_t RecordCount() const;

    // AddNew starts a new row, all fields Null; Edit an edit of the current
    // row (3021 without one). Update (3020 without either) checks every set
    // value against its column's declared type (3163, 3349, 13) and then
    // stores the row in one transaction; a refused row stores nothing and
    // stays pending, to be corrected or cancelled. A new row joins the end of
    // the recordset, and the current row stays the one current before AddNew.
    // A write-protected file raises 3027, a full disk 3026, a locked file 3260.
    void AddNew();
    void Edit();
    void Update(int type = dbUpdateRegular);
    void CancelUpdate();  // 3020 without a pending AddNew or Edit
    bool isEditing() const;

    // The field of that name, compared without regard to letter case; 3265
    // for a name the table lacks.
    Field Fields(const std::string& name);

    // The stored value of a field of the row at a position (3001 outside
    // 0..RecordCount-1), without moving the current row.
    Variant valueAt(std::int32_t position, const std::string& fieldName);

    void Close();

private:
    friend class Field;
    Variant fieldValue(std::size_t column);
    void setFieldValue(std::size_t column, const Variant& value);

    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace engine
