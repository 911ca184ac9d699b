/*
 * Pins how a Variant converts to text and to a whole number, and how it behaves while it holds
 * Null. One table drives the conversions: a row whose error number is 0 compares the result, and
 * any other row expects toInteger to raise that error while toText still succeeds.
 */
#include "platform/engine/Variant.h"

#include <gtest/gtest.h>

#include "support/Raises.h"
#include "platform/engine/EngineError.h"

namespace {

using engine::Variant;

TEST(Variant, ConvertsToTextAndWholeNumbers) {
    struct Case {
        const char* name;
        Variant value;
        const char* text;
        std::int64_t whole;
        int wholeError;  // 0 when the conversion succeeds
    };
    // A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, and the text "2.5" rounds
    // as the number does.
    const Case cases[] = {
        {"integer", Variant(std::int64_t{-42}), "-42", -42, 0},
        {"16-bit integer", Variant(std::int16_t{7}), "7", 7, 0},
        {"real, half rounds to even", Variant(2.5), "2.5", 2, 0},
        {"real, odd half rounds up", Variant(3.5), "3.5", 4, 0},
        {"real beyond 64 bits", Variant(1e30), "1e+30", 0, runtime::kOverflow},
        {"numeric text with blanks", Variant(" 12 "), " 12 ", 12, 0},
        {"real text", Variant("2.5"), "2.5", 2, 0},
        {"text that is no number", Variant("12a"), "12a", 0, engine::kTypeMismatch},
        {"empty text", Variant(""), "", 0, engine::kTypeMismatch},
        {"Korean text", Variant("펠 스 트 롬"), "펠 스 트 롬", 0, engine::kTypeMismatch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.value.IsNull());
        EXPECT_EQ(c.value.toText(), c.text);
        if (c.wholeError == 0) {
            EXPECT_EQ(c.value.toInteger(), c.whole);
        } else {
            EXPECT_TRUE(raises(c.wholeError, [&] { c.value.toInteger(); }, {c.text}));
        }
    }
}

TEST(Variant, NullRaisesInvalidUseOfNull) {
    const Variant null;
    EXPECT_TRUE(null.IsNull());
    EXPECT_TRUE(raises(runtime::kInvalidUseOfNull, [&] { null.toText(); }, {"Null"}));
    EXPECT_TRUE(raises(runtime::kInvalidUseOfNull, [&] { null.toInteger(); }));
    EXPECT_NE(null, Variant(""));
    // Equality looks at the type too: an integer 0 and a real 0.0 are different values.
    EXPECT_NE(Variant(0), Variant(0.0));
}

}  // namespace
