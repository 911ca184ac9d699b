#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class Recordset;
}

// The menu table: the ten default entries and the captions of the first ten
// rows of table path, shown by the main window.
namespace PathManage {

// Slots 1 to 10 hold the captions of entries 1 to 10; slot 0 stays empty.
extern std::array<std::string, 11> MenuName;

// Adds each default entry whose number is missing from table path.
void InitPath();

// Adds one row (no, name, path) to the open dynaset unless a row with that
// number exists.
void AddPath(engine::Recordset& rs, const std::int16_t& no, const std::string& name,
             const std::string& path);

// Refills MenuName from the first ten rows of table path, in table order.
void LoadMenu();

}  // namespace PathManage
