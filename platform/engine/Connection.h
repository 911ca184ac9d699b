#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct sqlite3;

namespace engine {

// One SQLite connection on a database file, shared by a Database and the
// recordsets opened on it. Statements live only inside one call (see
// Statement), so none is left when the connection closes, and no read
// transaction outlasts a call. synchronous=FULL; the journal mode is the
// file's own (a created file gets the rollback journal, see Workspace).
class Connection {
public:
    // Opens the file at hostPath (which exists) read-write, or read-only where
    // the file is write-protected, never creating it, and reads its schema at
    // once; its journal mode stays as it is. name is the drive-letter name
    // that error texts carry.
    static std::shared_ptr<Connection> open(const std::string& name, const std::string& hostPath);

    ~Connection();

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const std::string& name() const { return m_name; }
    bool isOpen() const { return m_db != nullptr; }
    // The open handle; 3420 once closed.
    sqlite3* handle() const;
    void close();

    // Runs body in a transaction of its own, BEGIN IMMEDIATE to COMMIT, so
    // that a busy file is waited for before anything is done; rolls back when
    // body or the commit fails. A write-protected file raises 3027.
    void write(const std::function<void()>& body);

    std::int64_t lastInsertRowid() const;
    int changes() const;

    // Raises the engine error for SQLite's result code rc: context says what
    // was being done (naming the object), SQLite's own text follows it.
    // fallback numbers the errors of the SQL itself (syntax, unknown names).
    [[noreturn]] void raise(int rc, int fallback, const std::string& context) const;

private:
    Connection(sqlite3* db, std::string name);
    void readSchema();
    void execute(const std::string& sql, const std::string& context);

    sqlite3* m_db;
    std::string m_name;
};

}  // namespace engine
