/*
 * Runs SQL directly through the SQLite library, opening a connection for each call and closing it
 * on return, so that no handle lingers beside the engine under test. exec may create the file,
 * while query throws when it is missing.
 */
#include "support/SqliteFile.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace SqliteFile {

namespace {

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

std::unique_ptr<sqlite3, Closer> open(const std::string& hostPath,
                                      int flags = SQLITE_OPEN_READWRITE) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(hostPath.c_str(), &db, flags, nullptr);
    // SQLite can hand back a handle even when opening fails, so it is owned before the result is
    // checked.
    std::unique_ptr<sqlite3, Closer> owned(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error(hostPath + ": " + sqlite3_errstr(rc));
    sqlite3_busy_timeout(db, 5000);
    return owned;
}

}  // namespace

void exec(const std::string& hostPath, const std::string& sql) {
    const auto db = open(hostPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    char* message = nullptr;
    if (sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error(sql + ": " + text);
    }
}

Rows query(const std::string& hostPath, const std::string& sql) {
    const auto db = open(hostPath);
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK)
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(db.get()));
    // Declared after db, so it is finalized first; sqlite3_close refuses to close a connection
    // that still has open statements.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
    Rows rows;
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(raw); ++column) {
            // The pointer is null for Null but not for an empty string, so the two stay distinct.
            // The text is copied because the next step invalidates it.
            const auto* text = sqlite3_column_text(raw, column);
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "<null>");
        }
    }
    if (rc != SQLITE_DONE)
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(db.get()));
    return rows;
}

}  // namespace SqliteFile
