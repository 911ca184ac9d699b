#pragma once

#include <string>
#include <vector>

// Direct access to an SQLite file, beside the engine under test, to set up
// and inspect files independently of it. Every value is read as text; Null
// reads as "<null>". Failures throw std::runtime_error with SQLite's text.
namespace SqliteFile {

using Rows = std::vector<std::vector<std::string>>;

// Creates the file when it is missing.
void exec(const std::string& hostPath, const std::string& sql);
Rows query(const std::string& hostPath, const std::string& sql);

}  // namespace SqliteFile
