/*
 * Checks the separation between variables the launcher sets for itself and the environment meant
 * for the programs it starts: its own process sees the new value, the child's entries keep the
 * user's, and impossible names are refused.
 */
#include "platform/system/LaunchEnvironment.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "support/RaisedError.h"

namespace {

bool holds(const std::vector<std::string>& entries, const std::string& entry) {
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

TEST(LaunchEnvironment, UsersValueFromBeforeTheFirstChangeStays) {
    ::setenv("LANTERNHOLD_TEST_TWICE", "user", 1);
    // Two changes are needed here. After the second, the value "first" must not be taken for the
    // user's, although it was the current one by then.
    LaunchEnvironment::setOwnVariable("LANTERNHOLD_TEST_TWICE", "first");
    LaunchEnvironment::setOwnVariable("LANTERNHOLD_TEST_TWICE", "second");
    EXPECT_STREQ(::getenv("LANTERNHOLD_TEST_TWICE"), "second");
    const std::vector<std::string> entries = LaunchEnvironment::forChild();
    EXPECT_TRUE(holds(entries, "LANTERNHOLD_TEST_TWICE=user"));
    EXPECT_FALSE(holds(entries, "LANTERNHOLD_TEST_TWICE=second"));
}

TEST(LaunchEnvironment, RefusesNamesThatCannotBeVariables) {
    // An entry has the form NAME=value, so a name containing an equals sign would be cut at the
    // wrong place.
    for (const char* name : {"", "A=B"}) {
        SCOPED_TRACE(name);
        const runtime::RuntimeError error =
            raisedError([&] { LaunchEnvironment::setOwnVariable(name, "x"); });
        EXPECT_EQ(error.number(), runtime::kInvalidProcedureCall);
        EXPECT_NE(error.text().find(std::string("'") + name + "'"), std::string::npos);
    }
}

}  // namespace
