#pragma once

#include <memory>
#include <string>

#include "TableDefCollection.h"

namespace engine {

class Connection;
class Recordset;

enum RecordsetTypeEnum : int { dbOpenDynaset = 2 };

// An open database file: one SQLite connection of its own. Closing it closes
// the recordsets still open on it; afterwards every use raises 3420.
class Database : public std::enable_shared_from_this<Database> {
public:
    explicit Database(std::shared_ptr<Connection> connection);
    ~Database();

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs one data-definition statement verbatim, in a transaction of its own.
    void Execute(const std::string& statement);

    TableDefCollection TableDefs();

    // A dynaset over the named table: its rows in storage order, as present
    // at the open; values are read when they are needed. Only type 2 exists.
    std::shared_ptr<Recordset> OpenRecordset(const std::string& source,
                                             int type = dbOpenDynaset);

    void Close();

    const std::string& Name() const;
    // The locale text recorded when the file was created ("" when none was).
    std::string Locale();

private:
    std::shared_ptr<Connection> m_connection;
};

}  // namespace engine
