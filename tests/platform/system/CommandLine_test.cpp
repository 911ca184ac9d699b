/*
 * Checks how one command line is cut into words. A single table pairs each line with the words
 * expected, and one loop compares them with the result of CommandLine::split. The rows cover
 * blanks and tabs, quotes, backslashes in front of quotes, and the first word, which names the
 * program and follows rules of its own.
 */
#include "platform/system/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SplitRow {
    const char* name;
    std::string line;
    std::vector<std::string> words;
};

TEST(CommandLine, SplitsByTheWindowsRuntimeRules) {
    // Backslashes matter only in front of a quote. An even run is halved and the quote still
    // groups, so a\\"b c" gives a\b c. An odd run is halved too, but its last backslash makes the
    // quote literal, so a\\\"b gives a\"b. In the program name a backslash is never an escape: in
    // "C:\A\"x.exe the second quote ends the group and the word is C:\A\x.exe.
    const SplitRow rows[] = {
        {"programOnly", "x.exe", {"x.exe"}},
        {"emptyLine", "", {}},
        {"blankLine", " \t ", {}},
        {"blanksAndTabsSeparate", "x.exe a\tb  c", {"x.exe", "a", "b", "c"}},
        {"outerBlanksSkipped", "  x.exe a  ", {"x.exe", "a"}},
        {"quotesGroup", R"(x.exe "a b" c)", {"x.exe", "a b", "c"}},
        {"quotesInsideWord", R"(x.exe a"b c"d)", {"x.exe", "ab cd"}},
        {"emptyQuotedArgument", R"(x.exe "" a)", {"x.exe", "", "a"}},
        {"twoBackslashesBeforeQuote", R"(x.exe a\\"b c")", {"x.exe", R"(a\b c)"}},
        {"fourBackslashesBeforeQuote", R"(x.exe a\\\\"b")", {"x.exe", R"(a\\b)"}},
        {"oneBackslashBeforeQuote", R"(x.exe a\"b)", {"x.exe", R"(a"b)"}},
        {"threeBackslashesBeforeQuote", R"(x.exe a\\\"b)", {"x.exe", R"(a\"b)"}},
        {"escapedQuoteInsideQuotes", R"(x.exe "a\" b")", {"x.exe", R"(a" b)"}},
        {"otherBackslashesLiteral",
         R"(x.exe C:\A\B\ d\\e f\)",
         {"x.exe", R"(C:\A\B\)", R"(d\\e)", R"(f\)"}},
        {"doubledQuoteInsideQuotes", R"(x.exe "a""b c")", {"x.exe", R"(a"b c)"}},
        {"doubledQuoteOutsideQuotes", R"(x.exe a""b)", {"x.exe", "ab"}},
        {"unclosedQuoteRunsToEnd", R"(x.exe "a b  )", {"x.exe", "a b  "}},
        {"metacharactersAreText",
         "x.exe ; $(y) | `z` &&",
         {"x.exe", ";", "$(y)", "|", "`z`", "&&"}},
        {"programNameQuotesGroup", R"("C:\My Tools\x.exe" /p)", {R"(C:\My Tools\x.exe)", "/p"}},
        {"programNameBackslashNeverEscapes", R"("C:\A\"x.exe a)", {R"(C:\A\x.exe)", "a"}},
        {"programNameUnclosedQuote", R"("C:\My Tools\x.exe /p)", {R"(C:\My Tools\x.exe /p)"}},
        {"programNameEmptyQuotes", R"("" a)", {"", "a"}},
    };
    for (const SplitRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CommandLine::split(row.line), row.words);
    }
}

}  // namespace
