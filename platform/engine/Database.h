#pragma once

#include <memory>
#include <string>

#include "TableDefCollection.h"

namespace engine {

class Connection;
class Recordset;

enum RecordsetTypeEnum : int { dbOpenDynaset = 2 };

// An open database file: one SQLite connection of its own. Closing it closes
// the recordsets still open on it; afterwards every use of either raises 3420.
// A write-protected file opens read-only: reads work, and every write raises
// 3027 naming the file, before anything is tried.
class Database {
public:
    // The engine's own table in which a created file records its locale.
    static constexpr const char* kLocaleTable = "engine_locale";

    explicit Database(std::shared_ptr<Connection> connection);
    ~Database();

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs one statement verbatim, in a transaction of its own: 3010 for a
    // table that exists, 3290 for a syntax error, with SQLite's own text.
    void Execute(const std::string& statement);

    // Every table of the file, the engine's own system tables included.
    TableDefCollection TableDefs();

    // A dynaset over the named table (3078 when there is none). Only type 2
    // exists; any other raises 3001.
    std::shared_ptr<Recordset> OpenRecordset(const std::string& source, int type = dbOpenDynaset);

    // Closes the connection and the recordsets on it; a second Close raises 3420.
    void Close();
    bool isOpen() const;

    const std::string& Name() const;
    // The locale text recorded when the file was created ("" when none was).
    std::string Locale();

private:
    std::shared_ptr<Connection> m_connection;
};

}  // namespace engine
