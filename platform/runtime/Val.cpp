/*
 * Reads the number at the start of a text. Val strips the blanks and then picks a path by prefix:
 * &H and &O go digit by digit through prefixedValue, while other text goes to decimalValue. That
 * has decimalNumber copy out the valid leading part and hands the copy to strtod_l. Text without a
 * leading number gives 0, and values that are too large raise overflow.
 */
#include "Val.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <locale.h>

#include "RuntimeError.h"

namespace runtime {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string withoutBlanks(const std::string& text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            kept += c;
    return kept;
}

// Value of one hexadecimal or octal digit, or -1 when c is none in that base.
int digitValue(char c, int base) {
    int value = -1;
    if (isDigit(c))
        value = c - '0';
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    // A digit too large for the base is refused here: '9' in base 8 gives -1. A character that is
    // no digit at all keeps the initial -1.
    return value < base ? value : -1;
}

double prefixedValue(std::string_view digits, int base) {
    std::uint64_t value = 0;
    for (char c : digits) {
        const int digit = digitValue(c, base);
        if (digit < 0)
            break;
        value = value * base + digit;
        // Tested after each digit, so value fits in 32 bits before the next step and the 64-bit
        // product cannot wrap.
        if (value > UINT32_MAX)
            throw RuntimeError(kOverflow, "Overflow");
    }
    // The size of the value decides the width, not the count of digits: &H0FFFF still reads -1.
    // &H8000 is 32768 and narrows to -32768, while &H18000 needs more than 16 bits and stays
    // 98304.
    if (value <= UINT16_MAX)
        return static_cast<std::int16_t>(value);
    return static_cast<std::int32_t>(value);
}

bool isSign(char c) {
    return c == '+' || c == '-';
}

// Moves i past the run of digits at text[i], appending them to number;
// returns how many there were.
std::size_t takeDigits(std::string_view text, std::size_t& i, std::string& number) {
    const std::size_t start = i;
    while (i < text.size() && isDigit(text[i]))
        number += text[i++];
    return i - start;
}

// The longest leading decimal number in the text, rewritten for strtod.
std::string decimalNumber(std::string_view text) {
    std::string number;
    std::size_t i = 0;
    if (i < text.size() && isSign(text[i]))
        number += text[i++];
    std::size_t digits = takeDigits(text, i, number);
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        digits += takeDigits(text, i, number);
    }
    // Digits on one side of the period are enough, so "5." and ".5" are numbers, while "-" and "."
    // are not.
    if (digits == 0)
        return {};
    if (i < text.size() && std::string_view("Ee").find(text[i]) != std::string_view::npos) {
        std::string exponent = "e";
        // The exponent is read with its own index and buffer and joined only when a digit follows,
        // so "2e+" stays "2".
        std::size_t j = i + 1;
        if (j < text.size() && isSign(text[j]))
            exponent += text[j++];
        if (takeDigits(text, j, exponent) > 0)
            number += exponent;
    }
    return number;
}

double decimalValue(std::string_view text) {
    const std::string number = decimalNumber(text);
    if (number.empty())
        return 0;
    // The C locale keeps the period the decimal point whatever the user's locale.
    static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    errno = 0;
    const double value = ::strtod_l(number.c_str(), nullptr, cLocale);
    // ERANGE can also report a result too small for a double; the infinity test lets that through
    // as zero or a tiny value.
    if (errno == ERANGE && std::isinf(value))
        throw RuntimeError(kOverflow, "Overflow");
    return value;
}

}  // namespace

double Val(const std::string& text) {
    const std::string compact = withoutBlanks(text);
    const std::string_view view(compact);
    if (view.size() >= 2 && view[0] == '&') {
        if (view[1] == 'H' || view[1] == 'h')
            return prefixedValue(view.substr(2), 16);
        if (view[1] == 'O' || view[1] == 'o')
            return prefixedValue(view.substr(2), 8);
    }
    // Text with & and some other letter or digit also lands here and reads 0, since & starts no
    // decimal number.
    return decimalValue(view);
}

}  // namespace runtime
