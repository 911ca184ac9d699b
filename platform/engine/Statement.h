#pragma once

#include <cstdint>
#include <string>

#include "Variant.h"

struct sqlite3_stmt;

namespace engine {

class Connection;

// One prepared SQL statement, finalized when the object goes: a statement
// never outlives the call that made it, so no read lock is held between calls
// and none is left when the connection closes.
class Statement {
public:
    // Prepares exactly one statement; text after it, or an error of the SQL
    // itself, raises errorNumber. context names the object for error texts.
    Statement(const Connection& connection, const std::string& sql, int errorNumber,
              std::string context);
    ~Statement();

    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int parameterCount() const;
    // Binds value to parameter index, counted from 1.
    void bind(int index, const Variant& value);
    // True when a row is ready; false when the statement has run to its end.
    bool step();
    Variant column(int index) const;

private:
    const Connection& m_connection;
    sqlite3_stmt* m_statement = nullptr;
    int m_errorNumber;
    std::string m_context;
};

}  // namespace engine
