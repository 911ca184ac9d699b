/*
 * Gives access to one table definition by its position, counted from 0.
 */
#include "TableDefCollection.h"

#include "EngineError.h"

namespace engine {

const TableDef& TableDefCollection::Item(std::int32_t index) const {
    // The negative test comes first, because the cast would turn -1 into a huge unsigned number.
    if (index < 0 || static_cast<std::size_t>(index) >= m_definitions.size())
        throw runtime::RuntimeError(kItemNotFound, "Item not found in this collection: table " +
                                                       std::to_string(index) + " of " +
                                                       std::to_string(m_definitions.size()));
    return m_definitions[static_cast<std::size_t>(index)];
}

}  // namespace engine
