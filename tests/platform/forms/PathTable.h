#pragma once

#include <string>
#include <utility>
#include <vector>

// Makes a database file holding the menu table with the given captions and
// paths, written directly, beside the engine under test.
namespace PathTable {

using Rows = std::vector<std::pair<std::string, std::string>>;

void create(const std::string& hostPath, const Rows& rows);
// The table with rows 1..count, captions "p<n>" and paths "C:\p<n>.exe".
void createNumbered(const std::string& hostPath, int count);

// One field of the row with that rowid, as SqliteFile reads it.
std::string stored(const std::string& hostPath, const std::string& field, int rowid);

}  // namespace PathTable
