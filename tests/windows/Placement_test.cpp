#include <gtest/gtest.h>

#include "windows/Placement.h"

namespace {

// Expected: the exact double results rounded once to single precision.
// Single-precision arithmetic gives -2366.6665 and 7149.4702 instead.
TEST(Placement, DoubleArithmeticRoundedOnceToSinglePrecision) {
    struct Row {
        const char* name;
        float (*place)(float screen, float window);
        float screen;
        float window;
        float expected;
    };
    const Row table[] = {
        {"Left on 1920 pixels at 15 twips", Placement::left, 28800, 7215, -500},
        {"Left on 800 pixels", Placement::left, 12000, 7215, -2366.666748046875f},
        {"Top on 768 pixels", Placement::top, 11520, 4965, 7149.4697265625f},
        {"Top on 1080 pixels", Placement::top, 16200, 4965, 10749.4697265625f},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.place(row.screen, row.window), row.expected);
    }
}

TEST(Placement, NothingIsClampedToTheScreen) {
    // On 1024 x 768 pixels the designed window starts beyond the left edge
    // and ends about 40 pixels below the bottom.
    EXPECT_LT(Placement::left(15360, 7215), 0);
    EXPECT_NEAR(Placement::top(11520, 4965) + 4965 - 11520, 40 * 15, 15);
}

}  // namespace
