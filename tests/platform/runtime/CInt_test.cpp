/*
 * Checks the conversion of a double to a 16-bit integer: exact halves go to the even neighbour,
 * and results outside -32768 to 32767 raise the overflow error. The range applies to the rounded
 * value, not to the input, so the rows near both bounds matter most.
 */
#include "platform/runtime/CInt.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/runtime/RuntimeError.h"
#include "support/RaisedError.h"

namespace {

struct RoundingRow {
    const char* name;
    double value;
    int rounded;
};

TEST(CInt, RoundsHalfToEven) {
    // -32768.5 lies halfway between -32769 and -32768 and goes to the even -32768, which still
    // fits.
    const RoundingRow rows[] = {
        {"halfDownToEven", 2.5, 2},      {"halfUpToEven", 3.5, 4},
        {"zeroPointFive", 0.5, 0},       {"minusZeroPointFive", -0.5, 0},
        {"minusHalfToEven", -2.5, -2},   {"minusHalfUpToEven", -3.5, -4},
        {"belowHalf", 2.4999, 2},        {"aboveHalf", 2.5001, 3},
        {"negativeAboveHalf", -2.6, -3}, {"minusZero", -0.0, 0},
        {"upperBound", 32767, 32767},    {"roundsDownToUpperBound", 32767.4, 32767},
        {"lowerBound", -32768, -32768},  {"halfBelowLowerBoundToEven", -32768.5, -32768},
    };
    for (const RoundingRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(runtime::CInt(row.value), row.rounded);
    }
}

TEST(CInt, OutsideSixteenBitsOverflows) {
    // 32767.5 goes to the even 32768, one above the range, while -32768.6 is past the half and
    // becomes -32769. Infinities and NaN must raise the same error.
    const double rows[] = {32767.5,
                           32768,
                           -32768.6,
                           -32769,
                           1e300,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
    for (double value : rows) {
        SCOPED_TRACE(value);
        const runtime::RuntimeError error = raisedError([&] { runtime::CInt(value); });
        EXPECT_EQ(error.number(), runtime::kOverflow);
        EXPECT_EQ(error.text(), "Overflow");
    }
}

}  // namespace
