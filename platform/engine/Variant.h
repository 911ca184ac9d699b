#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// A nullable field value: Null, a whole number, a real number or text.
class Variant {
public:
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

    Variant() = default;  // Null
    Variant(int value) : m_value(std::int64_t{value}) {}
    Variant(std::int16_t value) : m_value(std::int64_t{value}) {}
    Variant(std::int64_t value) : m_value(value) {}
    Variant(double value) : m_value(value) {}
    Variant(std::string value) : m_value(std::move(value)) {}
    Variant(const char* value) : m_value(std::string(value)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isText() const { return std::holds_alternative<std::string>(m_value); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(m_value); }
    bool isReal() const { return std::holds_alternative<double>(m_value); }

    // The value as text; Null raises 94 (invalid use of Null).
    std::string toText() const;
    // The value as a whole number: reals and numeric text round half to
    // even. Null raises 94, text that is no number 13, beyond 64 bits 6.
    std::int64_t toInteger() const;

    const Value& value() const { return m_value; }

    bool operator==(const Variant& other) const = default;

private:
    Value m_value;
};

}  // namespace engine
