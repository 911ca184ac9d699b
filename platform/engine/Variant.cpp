/*
 * Converts a nullable value to text or to a 64-bit whole number. Both conversions refuse Null
 * first, then return a value already of the wanted kind unchanged. Reals and numeric text that is
 * not a plain whole number share one rounding and range check.
 */
#include "Variant.h"

#include <array>
#include <charconv>
#include <cmath>

#include "EngineError.h"

namespace engine {

namespace {

[[noreturn]] void raiseNull() {
    throw runtime::RuntimeError(runtime::kInvalidUseOfNull, "Invalid use of Null");
}

// Rounds half to even, as whole-number conversions of the platform do.
std::int64_t rounded(double value) {
    // 2.5 gives 2 and 3.5 gives 4. The range test below is written negated so that NaN, which
    // fails every comparison, also raises the overflow.
    const double whole = std::nearbyint(value);
    // 2^63 itself is out of range; every double below it converts exactly.
    if (!(whole >= -9223372036854775808.0 && whole < 9223372036854775808.0))
        throw runtime::RuntimeError(
            runtime::kOverflow, "Overflow: " + Variant(value).toText() + " is no 64-bit number");
    return static_cast<std::int64_t>(whole);
}

std::int64_t parsed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    if (first != std::string::npos) {
        const char* begin = text.data() + first;
        const char* end = text.data() + last + 1;
        std::int64_t whole = 0;
        // Whole numbers are tried first because a double cannot hold all of them exactly beyond
        // 2^53. The whole text must be used up: "1e3" stops after the 1 here, and is then read as
        // the real 1000.
        if (const auto r = std::from_chars(begin, end, whole); r.ec == std::errc() && r.ptr == end)
            return whole;
        double real = 0;
        if (const auto r = std::from_chars(begin, end, real); r.ec == std::errc() && r.ptr == end)
            return rounded(real);
    }
    throw runtime::RuntimeError(kTypeMismatch, "Type mismatch: '" + text + "' is no number");
}

}  // namespace

std::string Variant::toText() const {
    if (IsNull())
        raiseNull();
    if (const auto* text = std::get_if<std::string>(&m_value))
        return *text;
    if (const auto* whole = std::get_if<std::int64_t>(&m_value))
        return std::to_string(*whole);
    std::array<char, 32> buffer{};
    // Without a precision, to_chars writes the shortest text that reads back as the same double:
    // 0.1 gives "0.1" and 2.0 gives "2".
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::get<double>(m_value));
    return std::string(buffer.data(), result.ptr);
}

std::int64_t Variant::toInteger() const {
    if (IsNull())
        raiseNull();
    if (const auto* whole = std::get_if<std::int64_t>(&m_value))
        return *whole;
    if (const auto* real = std::get_if<double>(&m_value))
        return rounded(*real);
    return parsed(std::get<std::string>(m_value));
}

}  // namespace engine
