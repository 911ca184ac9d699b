#include "Connection.h"

#include <sqlite3.h>

#include "EngineError.h"
#include "Statement.h"

namespace engine {

namespace {

// A file held by another connection fails the open quickly; later reads and
// writes wait out another connection's short transactions.
constexpr int kOpenTimeoutMs = 250;
constexpr int kBusyTimeoutMs = 2000;

int numberFor(int rc, const std::string& message, int fallback) {
    switch (rc & 0xff) {
        case SQLITE_ERROR:
            if (message.find("already exists") != std::string::npos)
                return kTableExists;
            if (message.find("no such table") != std::string::npos)
                return kTableNotFound;
            return fallback;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return kLocked;
        case SQLITE_READONLY:
            return kReadOnly;
        case SQLITE_FULL:
            return kDiskFull;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return kUnrecognizedFormat;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return kCannotOpen;
        case SQLITE_IOERR:
            return kDiskOrNetworkError;
        case SQLITE_NOMEM:
            return runtime::kOutOfMemory;
        default:
            return fallback;
    }
}

}  // namespace

Connection::Connection(sqlite3* db, std::string name) : m_db(db), m_name(std::move(name)) {}

Connection::~Connection() {
    // Every statement is finalized when its call ends, so this closes for real.
    if (m_db != nullptr)
        sqlite3_close(m_db);
}

std::shared_ptr<Connection> Connection::open(const std::string& name, const std::string& hostPath) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(hostPath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // Owned from here, so that a failed open is closed too.
    std::shared_ptr<Connection> connection(new Connection(db, name));
    if (rc != SQLITE_OK)
        connection->raise(rc, kCannotOpen, "Cannot open '" + name + "'");
    sqlite3_extended_result_codes(db, 1);
    connection->readSchema();
    return connection;
}

void Connection::readSchema() {
    sqlite3_busy_timeout(m_db, kOpenTimeoutMs);
    try {
        // Parses every definition and walks the schema's pages: a file that
        // is no database, or whose schema is damaged, fails here.
        Statement(*this, "SELECT count(*) FROM sqlite_master", kCannotOpen,
                  "Cannot open '" + m_name + "'")
            .step();
    } catch (const runtime::RuntimeError& error) {
        if (error.number() != kLocked)
            throw;
        throw runtime::RuntimeError(kCannotOpen, error.text() + " (held by another connection)");
    }
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    // The journal mode is the file's own: another tool may have chosen WAL,
    // and leaving it needs every other connection closed.
    execute("PRAGMA synchronous=FULL", "Cannot set up '" + m_name + "'");
}

void Connection::execute(const std::string& sql, const std::string& context) {
    Statement statement(*this, sql, kInvalidArgument, context);
    while (statement.step()) {
    }
}

sqlite3* Connection::handle() const {
    if (m_db == nullptr)
        throw runtime::RuntimeError(
            kObjectInvalid, "Object invalid or no longer set: database '" + m_name + "' is closed");
    return m_db;
}

void Connection::close() {
    const int rc = sqlite3_close(handle());
    if (rc != SQLITE_OK)
        raise(rc, kCannotOpen, "Cannot close '" + m_name + "'");
    m_db = nullptr;
}

void Connection::write(const std::function<void()>& body) {
    if (sqlite3_db_readonly(handle(), "main") == 1)
        throw runtime::RuntimeError(kReadOnly,
                                    "Cannot update '" + m_name + "': the file is write-protected");
    const std::string context = "Cannot update '" + m_name + "'";
    execute("BEGIN IMMEDIATE", context);
    try {
        body();
        execute("COMMIT", context);
    } catch (...) {
        if (sqlite3_get_autocommit(m_db) == 0)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::int64_t Connection::lastInsertRowid() const {
    return sqlite3_last_insert_rowid(handle());
}

int Connection::changes() const {
    return sqlite3_changes(handle());
}

void Connection::raise(int rc, int fallback, const std::string& context) const {
    const std::string message = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
    throw runtime::RuntimeError(numberFor(rc, message, fallback), context + ": " + message);
}

}  // namespace engine
