/*
 * Wraps one SQLite prepared statement from compilation to finalizing, and turns SQLite's failure
 * codes into engine errors. A caller constructs it, binds the parameters, calls step until it
 * returns false, and reads columns after a step that returned true. Binding must come before the
 * first step, since nothing here resets the statement and SQLite refuses to bind to a running one.
 */
#include "Statement.h"

#include <sqlite3.h>

#include <type_traits>
#include <variant>

#include "Connection.h"
#include "EngineError.h"

namespace engine {

Statement::Statement(const Connection& connection, const std::string& sql, int errorNumber,
                     std::string context)
    : m_connection(connection), m_errorNumber(errorNumber), m_context(std::move(context)) {
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(connection.handle(), sql.c_str(),
                                      static_cast<int>(sql.size() + 1), &m_statement, &tail);
    if (rc != SQLITE_OK)
        connection.raise(rc, errorNumber, m_context);
    // SQLite compiles only the first statement and points tail just past it: "SELECT 1; " leaves a
    // blank and passes, "SELECT 1; SELECT 2" leaves the second statement and is refused.
    const std::string rest = tail ? std::string(tail) : std::string();
    // Blank or comment-only SQL compiles with SQLITE_OK but gives a null statement.
    if (m_statement == nullptr)
        throw runtime::RuntimeError(errorNumber, m_context + ": the statement is empty");
    if (rest.find_first_not_of(" \t\r\n") != std::string::npos) {
        // A destructor does not run when its constructor throws, so the statement must be
        // finalized here.
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        throw runtime::RuntimeError(errorNumber, m_context +
                                                     ": characters found after the end of the "
                                                     "statement: '" +
                                                     rest + "'");
    }
}

Statement::~Statement() {
    sqlite3_finalize(m_statement);
}

int Statement::parameterCount() const {
    return sqlite3_bind_parameter_count(m_statement);
}

void Statement::bind(int index, const Variant& value) {
    // Text is passed with its byte count, and SQLITE_TRANSIENT makes SQLite copy it, so value need
    // not live until step.
    const int rc = std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return sqlite3_bind_null(m_statement, index);
            else if constexpr (std::is_same_v<T, std::int64_t>)
                return sqlite3_bind_int64(m_statement, index, v);
            else if constexpr (std::is_same_v<T, double>)
                return sqlite3_bind_double(m_statement, index, v);
            else
                return sqlite3_bind_text64(m_statement, index, v.data(), v.size(), SQLITE_TRANSIENT,
                                           SQLITE_UTF8);
        },
        value.value());
    if (rc != SQLITE_OK)
        m_connection.raise(rc, kInvalidArgument, m_context);
}

bool Statement::step() {
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    m_connection.raise(rc, m_errorNumber, m_context);
}

Variant Statement::column(int index) const {
    // Goes by the type of the value in this row, not the column's declared type, so one column can
    // give different kinds from row to row.
    switch (sqlite3_column_type(m_statement, index)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return Variant(static_cast<std::int64_t>(sqlite3_column_int64(m_statement, index)));
        case SQLITE_FLOAT:
            return Variant(sqlite3_column_double(m_statement, index));
        default: {
            // Text, and blobs taken as their bytes.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, index));
            return Variant(
                std::string(bytes ? bytes : "",
                            static_cast<std::size_t>(sqlite3_column_bytes(m_statement, index))));
        }
    }
}

}  // namespace engine
