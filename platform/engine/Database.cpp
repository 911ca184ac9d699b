/*
 * Runs a database's operations as SQLite statements over one connection. Writes go through the
 * connection's transaction wrapper, while reads prepare a statement that lives only for the call.
 * A recordset opened here gets the same shared connection, so closing the database ends it too.
 */
#include "Database.h"

#include "Connection.h"
#include "EngineError.h"
#include "Recordset.h"
#include "Statement.h"

namespace engine {

Database::Database(std::shared_ptr<Connection> connection) : m_connection(std::move(connection)) {}

// The connection closes when its last user goes: this database or a recordset.
Database::~Database() = default;

void Database::Execute(const std::string& statement) {
    // The statement is destroyed as the lambda returns, before write commits or rolls back. Rows
    // it yields are stepped through and dropped.
    m_connection->write([&] {
        Statement prepared(*m_connection, statement, kSyntaxInStatement,
                           "Cannot run '" + statement + "' on '" + Name() + "'");
        while (prepared.step()) {
        }
    });
}

TableDefCollection Database::TableDefs() {
    Statement statement(*m_connection,
                        "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid",
                        kInvalidArgument, "Cannot read the tables of '" + Name() + "'");
    // sqlite_master has no entry for itself, so it is put in by hand, ahead of the tables the
    // query finds.
    std::vector<TableDef> definitions{{"sqlite_master"}};
    while (statement.step())
        definitions.push_back({statement.column(0).toText()});
    return TableDefCollection(std::move(definitions));
}

std::shared_ptr<Recordset> Database::OpenRecordset(const std::string& source, int type) {
    if (type != dbOpenDynaset)
        throw runtime::RuntimeError(kInvalidArgument, "Invalid argument: recordset type " +
                                                          std::to_string(type) + " for '" + source +
                                                          "' (only dynasets, 2)");
    return std::make_shared<Recordset>(m_connection, source);
}

void Database::Close() {
    m_connection->close();
}

bool Database::isOpen() const {
    return m_connection->isOpen();
}

const std::string& Database::Name() const {
    return m_connection->name();
}

std::string Database::Locale() {
    const std::string context = "Cannot read the locale of '" + Name() + "'";
    // Preparing a SELECT on a missing table fails, so the table is looked for first; without it
    // the locale is empty.
    Statement present(*m_connection,
                      "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?",
                      kInvalidArgument, context);
    present.bind(1, kLocaleTable);
    if (!present.step())
        return {};
    // A table name cannot be bound as a parameter, hence the concatenated constant. Just the first
    // row counts.
    Statement locale(*m_connection, std::string("SELECT locale FROM ") + kLocaleTable,
                     kInvalidArgument, context);
    return locale.step() ? locale.column(0).toText() : std::string();
}

}  // namespace engine
