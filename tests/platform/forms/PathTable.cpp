/*
 * Builds database files for the tests by sending SQL straight to SQLite, and reads single fields
 * back. Both ways of creating the table share one schema and number the rows from 1, so in a new
 * table pno equals the rowid that the reading function takes.
 */
#include "PathTable.h"

#include "support/SqliteFile.h"

namespace PathTable {

namespace {

const char* const kSchema = "CREATE TABLE path (pno Integer, pname TEXT(20), pval TEXT(80));";

// Doubles each single quote, as SQL requires inside a literal: it's becomes 'it''s'.
std::string quoted(const std::string& text) {
    std::string result = "'";
    for (const char c : text)
        result += c == '\'' ? std::string("''") : std::string(1, c);
    return result + "'";
}

}  // namespace

void create(const std::string& hostPath, const Rows& rows) {
    std::string sql = kSchema;
    int number = 0;
    for (const auto& [pname, pval] : rows)
        sql += "INSERT INTO path VALUES (" + std::to_string(++number) + ", " + quoted(pname) +
               ", " + quoted(pval) + ");";
    SqliteFile::exec(hostPath, sql);
}

void createNumbered(const std::string& hostPath, int count) {
    // One recursive query makes the rows inside SQLite, so the SQL text stays short for a large
    // count.
    SqliteFile::exec(hostPath, std::string(kSchema) +
                                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                   "FROM n WHERE i < " +
                                   std::to_string(count) +
                                   ") INSERT INTO path SELECT i, 'p' || i, 'C:\\p' || i || '.exe' "
                                   "FROM n;");
}

std::string stored(const std::string& hostPath, const std::string& field, int rowid) {
    const auto rows = SqliteFile::query(
        hostPath, "SELECT " + field + " FROM path WHERE rowid = " + std::to_string(rowid));
    // The marker tells an absent row from a field that is empty.
    return rows.empty() ? "<no row>" : rows[0][0];
}

}  // namespace PathTable
