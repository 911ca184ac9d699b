#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct TableDef {
    std::string Name;
};

// The table definitions of a database as read at one moment, the engine's
// own system tables included.
class TableDefCollection {
public:
    explicit TableDefCollection(std::vector<TableDef> definitions)
        : m_definitions(std::move(definitions)) {}

    std::int16_t Count() const { return static_cast<std::int16_t>(m_definitions.size()); }
    // Raises 3265 outside 0..Count-1.
    const TableDef& Item(std::int32_t index) const;

private:
    std::vector<TableDef> m_definitions;
};

}  // namespace engine
