/*
 * Checks how a caption with & markers splits into the text shown and the position of the character
 * to underline, with -1 for none.
 */
#include <gtest/gtest.h>

#include "platform/forms/AccessKeyText.h"

namespace {

TEST(AccessKeyText, HidesTheMarkerAndUnderlinesTheCharacterAfterIt) {
    struct Row {
        const char* name;
        const char16_t* caption;
        const char16_t* shown;
        int underlined;
    };
    // Positions count in the shown text: in "&&&x" the first two markers become one &, the third
    // marks x, and x stands at 1 in "&x".
    const Row table[] = {
        {"no marker", u"1. 타 보 린 들", u"1. 타 보 린 들", -1},
        {"first character", u"&File", u"File", 0},
        {"Korean character", u"설&정", u"설정", 1},
        {"doubled shows one", u"R&&D", u"R&D", -1},
        {"doubled, then a marker", u"&&&x", u"&x", 1},
        {"only the first marker", u"&a&b", u"ab", 0},
        {"trailing marker", u"end&", u"end", -1},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        const forms::AccessKeyText text{QString::fromUtf16(row.caption)};
        EXPECT_EQ(text.shown(), QString::fromUtf16(row.shown));
        EXPECT_EQ(text.underlined(), row.underlined);
    }
}

}  // namespace
