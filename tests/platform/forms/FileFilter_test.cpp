/*
 * Checks how a filter string is split at its vertical bars into pairs of description and pattern.
 * One table holds strings with the entries they must give, the other holds malformed strings that
 * must raise error 380 with the owner's name in it. A semicolon does not split: "*.exe;*.com"
 * stays the one pattern text of its entry.
 */
#include "platform/forms/FileFilter.h"

#include <gtest/gtest.h>

#include "platform/runtime/RuntimeError.h"
#include "support/Raises.h"

using forms::FileFilter;

namespace {

struct ParseCase {
    const char* name;
    const char* filter;
    std::vector<FileFilter> entries;
};

// GoogleTest finds this overload through the argument's namespace and prints the short name
// instead of the bytes of the struct.
void PrintTo(const ParseCase& parse, std::ostream* out) {
    *out << parse.name;
}

class FileFilterParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(FileFilterParse, GivesItsEntries) {
    EXPECT_EQ(FileFilter::parseList(GetParam().filter, "FDlg"), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, FileFilterParse,
    ::testing::Values(ParseCase{"Applications",
                                "Applications (*.exe)|*.exe",
                                {{"Applications (*.exe)", "*.exe"}}},
                      ParseCase{"Empty", "", {}},
                      ParseCase{"TwoEntriesOneWithTwoPatterns",
                                "Programs|*.exe;*.com|All files|*",
                                {{"Programs", "*.exe;*.com"}, {"All files", "*"}}},
                      ParseCase{"EmptyDescription", "|*.exe", {{"", "*.exe"}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class FileFilterMalformed : public ::testing::TestWithParam<const char*> {};

TEST_P(FileFilterMalformed, RaisesInvalidCallNamingTheOwner) {
    EXPECT_TRUE(raises(380, [] { FileFilter::parseList(GetParam(), "FDlg"); }, {"FDlg"}));
}

// Each string lacks a pattern somewhere: "Applications|" has an empty second part, "A|*.a|B" has
// three parts, and a bar after a complete pair opens a third, empty one.
INSTANTIATE_TEST_SUITE_P(Lists, FileFilterMalformed,
                         ::testing::Values("Applications", "Applications|", "A|*.a|B",
                                           "Applications (*.exe)|*.exe|"));

}  // namespace
