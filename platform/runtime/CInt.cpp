#include "CInt.h"

#include <cmath>

#include "RuntimeError.h"

namespace runtime {

namespace {

// Spelled out rather than left to the floating-point rounding mode, which
// another library may have changed.
double roundHalfToEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        return below + 1.0;
    return below;
}

}  // namespace

std::int16_t CInt(double value) {
    const double rounded = roundHalfToEven(value);
    // Written so that NaN fails the test too.
    if (!(rounded >= INT16_MIN && rounded <= INT16_MAX))
        throw RuntimeError(kOverflow, "Overflow");
    return static_cast<std::int16_t>(rounded);
}

}  // namespace runtime
