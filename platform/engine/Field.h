#pragma once

#include <cstddef>

#include "Variant.h"

namespace engine {

class Recordset;

// One field of a recordset's current row, taken by name through Fields.
class Field {
public:
    Field(Recordset& recordset, std::size_t column) : m_recordset(recordset), m_column(column) {}

    // The stored value (Null, integer, real or text), read afresh from the
    // file; while AddNew or Edit is pending, the value of the edit. 3021
    // without a current row, 3167 when another connection deleted the row.
    Variant Value() const;
    // Only between AddNew or Edit and Update; else raises 3020. Checked
    // against the column's declared type when the row is stored.
    void SetValue(const Variant& value);

private:
    Recordset& m_recordset;
    std::size_t m_column;
};

}  // namespace engine
