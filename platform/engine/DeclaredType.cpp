/*
 * Parses a column's declared type into a kind with its limits once, then checks and converts
 * values against them. The constructor folds the declaration to upper case and splits it at the
 * parenthesis; a word it does not know leaves the kind at Any, which lets values through
 * unchanged. For text and whole numbers, admit returns the converted value or raises an error
 * naming the field.
 */
#include "DeclaredType.h"

#include <cctype>
#include <charconv>
#include <limits>

#include "EngineError.h"

namespace engine {

namespace {

std::string upperCased(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // The last non-blank exists, since a first one was found.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The n of "n)"; -1 when there is none.
std::int64_t widthIn(const std::string& rest) {
    // For "20)" the digits are "20"; without a closing parenthesis the whole rest is taken.
    const std::string digits = trimmed(rest.substr(0, rest.find(')')));
    std::int64_t width = -1;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), width);
    // The number must use up all the digits text: "10,2" stops at the comma and gives -1, so that
    // column has no limit.
    return result.ec == std::errc() && result.ptr == digits.data() + digits.size() ? width : -1;
}

std::int64_t codePoints(const std::string& text) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a three-byte Korean
    // syllable counts as one.
    std::int64_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

}  // namespace

DeclaredType::DeclaredType(const std::string& declaration) : m_declaration(declaration) {
    // "NAME" or "NAME(n)", with blanks around the parts.
    const std::string upper = upperCased(declaration);
    const auto open = upper.find('(');
    // Without a parenthesis, open is npos and the whole text is the word. "Text ( 20 )" gives
    // "TEXT" and width 20.
    const std::string word = trimmed(upper.substr(0, open));
    if (word == "TEXT" || word == "VARCHAR" || word == "CHAR") {
        m_kind = Kind::Text;
        if (open != std::string::npos)
            m_width = widthIn(upper.substr(open + 1));
    } else if (word == "INTEGER" || word == "INT" || word == "LONG") {
        m_kind = Kind::Whole;
        m_lowest = std::numeric_limits<std::int32_t>::min();
        m_highest = std::numeric_limits<std::int32_t>::max();
    } else if (word == "SMALLINT" || word == "SHORT") {
        m_kind = Kind::Whole;
        m_lowest = std::numeric_limits<std::int16_t>::min();
        m_highest = std::numeric_limits<std::int16_t>::max();
    }
}

Variant DeclaredType::admit(const Variant& value, const std::string& field) const {
    if (value.IsNull() || m_kind == Kind::Any)
        return value;
    if (m_kind == Kind::Text) {
        // A number stored in a text column becomes its text, and the limit applies to that text.
        std::string text = value.toText();
        const std::int64_t length = codePoints(text);
        if (m_width >= 0 && length > m_width)
            throw runtime::RuntimeError(
                kFieldTooSmall, "The field '" + field + "' (" + m_declaration +
                                    ") is too small for the data: " + std::to_string(length) +
                                    " characters, at most " + std::to_string(m_width));
        return Variant(std::move(text));
    }
    std::int64_t whole = 0;
    try {
        // The conversion's own error does not know the field, so it is raised again with the
        // field's name: overflow as 3349, anything else as 13.
        whole = value.toInteger();
    } catch (const runtime::RuntimeError& error) {
        throw runtime::RuntimeError(
            error.number() == runtime::kOverflow ? kValueOutOfRange : kTypeMismatch,
            "The field '" + field + "' (" + m_declaration +
                ") takes whole numbers: " + error.text());
    }
    // Both limits are admitted: SMALLINT takes 32767, while 32768 raises 3349.
    if (whole < m_lowest || whole > m_highest)
        throw runtime::RuntimeError(kValueOutOfRange, "The value " + std::to_string(whole) +
                                                          " is out of range for the field '" +
                                                          field + "' (" + m_declaration + ", " +
                                                          std::to_string(m_lowest) + " to " +
                                                          std::to_string(m_highest) + ")");
    return Variant(whole);
}

}  // namespace engine
