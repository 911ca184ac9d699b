#pragma once

#include <cstdint>

namespace runtime {

// Rounds to a signed 16-bit integer: to the nearest whole number, a value
// exactly halfway going to the even one (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
// Raises 6 (overflow) when the rounded value lies outside -32768..32767,
// and for NaN and the infinities.
std::int16_t CInt(double value);

}  // namespace runtime
