#pragma once

#include <cstdint>
#include <string>

#include "Variant.h"

namespace engine {

// What a column's declared type admits when a row is stored: TEXT(n),
// VARCHAR(n) and CHAR(n) text of at most n characters (code points);
// INTEGER, INT and LONG 32-bit, SMALLINT and SHORT 16-bit whole numbers.
// Other types admit any value, as SQLite does.
class DeclaredType {
public:
    explicit DeclaredType(const std::string& declaration);

    // The value as it is to be stored, or 3163 (text too long), 3349 (number
    // out of range) or 13 (no number) naming the field. Null is admitted.
    Variant admit(const Variant& value, const std::string& field) const;

private:
    enum class Kind { Any, Text, Whole };

    Kind m_kind = Kind::Any;
    std::int64_t m_width = -1;  // for text; -1 without a limit
    std::int64_t m_lowest = 0;  // for whole numbers
    std::int64_t m_highest = 0;
    std::string m_declaration;
};

}  // namespace engine
