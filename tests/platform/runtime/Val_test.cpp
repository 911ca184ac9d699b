/*
 * Checks how the leading number of a text is read, and what becomes of it when it is then rounded
 * to 16 bits. Reading stops quietly at the first character that does not fit, and a text without a
 * leading number gives 0. Only a number too large to hold raises an error. The first table runs
 * the text through both conversions, as for an entry number, and the others test the reading
 * alone.
 */
#include "platform/runtime/Val.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/runtime/CInt.h"
#include "platform/runtime/RuntimeError.h"
#include "support/RaisedError.h"

namespace {

struct EntryRow {
    const char* name;
    const char* text;
    double value;
    // Zero is a valid result, so an overflow needs a state of its own and is not marked by a
    // number.
    std::optional<int> rounded;  // none: the rounding overflows
};

// What the entry box turns into an entry number.
TEST(Val, WorkedEntryNumbers) {
    const EntryRow rows[] = {
        {"nothing", "", 0, 0},
        {"letters", "abc", 0, 0},
        {"digit", "3", 3, 3},
        {"blankBeforeDigit", " 3", 3, 3},
        {"digitThenLetters", "3abc", 3, 3},
        {"hexPrefix", "&H3", 3, 3},
        {"commaEnds", "1,5", 1, 1},
        {"halfToEvenDown", "2.5", 2.5, 2},
        {"halfToEvenUp", "3.5", 3.5, 4},
        {"halfToZero", "0.5", 0.5, 0},
        {"ten", "10", 10, 10},
        {"blankInside", "1 0", 10, 10},
        {"exponent", "1E1", 10, 10},
        {"tenAndAHalf", "10.5", 10.5, 10},
        {"twelveThenLetters", "12abc", 12, 12},
        {"minusOne", "-1", -1, -1},
        {"hexAllOnes", "&HFFFF", -1, -1},
        {"beyondSixteenBits", "40000", 40000, std::nullopt},
    };
    for (const EntryRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Reading 40000 succeeds as a double; only the rounding to 16 bits overflows.
        const double value = runtime::Val(row.text);
        EXPECT_EQ(value, row.value);
        if (row.rounded)
            EXPECT_EQ(runtime::CInt(value), *row.rounded);
        else
            EXPECT_EQ(raisedError([&] { runtime::CInt(value); }).number(), runtime::kOverflow);
    }
}

struct ValueRow {
    const char* name;
    const char* text;
    double value;
};

TEST(Val, LeadingValue) {
    // Blanks, tabs and line feeds are dropped even between digits, but a carriage return ends the
    // number. Hexadecimal and octal values that fit in 16 bits are read as signed 16-bit numbers,
    // so &H8000 is -32768, while &H10000 needs 17 bits and is 65536. At 32 bits the sign returns:
    // &HFFFFFFFF is -1. Leading zeros do not widen a value, so &H0000FFFF is -1.
    const ValueRow rows[] = {
        {"tabsAndLineFeedsDropped", "\t1\n2 3", 123},
        {"carriageReturnEnds", "1\r2", 1},
        {"plusSign", "+3", 3},
        {"signAlone", "-", 0},
        {"blankAfterSign", "- 3", -3},
        {"twoSigns", "+-3", 0},
        {"leadingPeriod", ".5", 0.5},
        {"negativeLeadingPeriod", "-.5", -0.5},
        {"trailingPeriod", "3.", 3},
        {"periodAlone", ".", 0},
        {"secondPeriodEnds", "1.2.3", 1.2},
        {"lowerExponent", "1e2", 100},
        {"dIsNoExponentLetter", "1D2", 1},
        {"lowerDIsNoExponentLetter", "1d2", 1},
        {"negativeExponent", "25E-1", 2.5},
        {"signedExponent", "1E+2", 100},
        {"exponentWithoutDigits", "1e", 1},
        {"exponentSignWithoutDigits", "1e+", 1},
        {"exponentThenLetters", "1e2x", 100},
        {"exponentAlone", "E2", 0},
        {"tinyUnderflows", "1e-400", 0},
        {"hexLowerCase", "&hff", 255},
        {"hexMinusFits16Bits", "&H8000", -32768},
        {"hexLeadingZeros", "&H0000FFFF", -1},
        {"hex17Bits", "&H10000", 65536},
        {"hex32BitsAllOnes", "&HFFFFFFFF", -1},
        {"hexWithoutDigits", "&H", 0},
        {"hexStopsAtNonDigit", "&H1G", 1},
        {"octal", "&O17", 15},
        {"octalLowerCase", "&o17", 15},
        {"octalAllOnes16Bits", "&O177777", -1},
        {"octalWithoutDigits", "&O", 0},
        {"octalStopsAtEight", "&O78", 7},
        {"ampersandAlone", "&", 0},
        {"ampersandDigits", "&17", 0},
        {"signBeforePrefix", "-&H3", 0},
        {"currencySign", "$3", 0},
        {"fullWidthDigit", "\xEF\xBC\x93", 0},
    };
    for (const ValueRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(runtime::Val(row.text), row.value);
    }
}

TEST(Val, OverflowRaises6) {
    // The first two texts are both 2 to the power of 32, one more than 32 bits can hold. 1e400 is
    // beyond the range of a double, whereas the tiny 1e-400 in the table above becomes 0 without
    // an error.
    for (const char* text : {"&H100000000", "&O40000000000", "1e400", "-1e400"}) {
        SCOPED_TRACE(text);
        const runtime::RuntimeError error = raisedError([&] { runtime::Val(text); });
        EXPECT_EQ(error.number(), runtime::kOverflow);
        EXPECT_EQ(error.text(), "Overflow");
    }
}

}  // namespace
