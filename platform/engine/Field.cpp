/*
 * Forwards reads and writes of one column to the recordset holding the values.
 */
#include "Field.h"

#include "Recordset.h"

namespace engine {

Variant Field::Value() const {
    return m_recordset.fieldValue(m_column);
}

void Field::SetValue(const Variant& value) {
    m_recordset.setFieldValue(m_column, value);
}

}  // namespace engine
