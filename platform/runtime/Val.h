#pragma once

#include <string>

namespace runtime {

// The leading numeric value of a text, as typed into an entry box.
//
// Blanks, tabs and line feeds are dropped wherever they stand before anything
// is read ("1 0" reads 10); other white space ends the number. A number is an
// optional sign, the digits 0-9 with at most one period as the decimal point
// (the period whatever the locale), then an optional exponent: E or e
// followed by an optionally signed whole number. Or it is &H (hexadecimal) or
// &O (octal), either letter in either case, followed by digits: a value that
// fits in 16 bits reads as a signed 16-bit number (&HFFFF is -1), a larger one
// that fits in 32 bits as a signed 32-bit number (&H10000 is 65536,
// &HFFFFFFFF is -1). Reading stops at the first character that cannot go on
// with the number; a text that does not begin with one reads 0.
//
// Raises 6 (overflow) for a prefixed value beyond 32 bits or a decimal value
// beyond the range of a double.
double Val(const std::string& text);

}  // namespace runtime
