/*
 * Keeps two views of the environment: the process's real one, which setOwnVariable changes, and
 * the one for children, which forChild builds anew on each call. They share a map from each
 * changed name to the value it had before the first change, or to nothing if it was unset.
 * Variables outside that map reach children as they currently stand.
 */
#include "LaunchEnvironment.h"

#include <stdlib.h>
#include <unistd.h>

#include <map>
#include <optional>

#include "platform/runtime/RuntimeError.h"

namespace LaunchEnvironment {

namespace {

// The user's value of each variable the launcher set for itself; none where
// the user had no such variable.
std::map<std::string, std::optional<std::string>>& userValues() {
    static std::map<std::string, std::optional<std::string>> values;
    return values;
}

}  // namespace

void setOwnVariable(const std::string& name, const std::string& value) {
    if (name.empty() || name.find('=') != std::string::npos)
        throw runtime::RuntimeError(
            runtime::kInvalidProcedureCall,
            "Invalid procedure call or argument: environment variable '" + name + "'");
    // Only the first change records a value; a second one would save the launcher's own value as
    // the user's.
    if (!userValues().contains(name)) {
        const char* user = ::getenv(name.c_str());
        // A variable the user set to an empty text stays distinct from an unset one, and children
        // still get it.
        userValues()[name] = user ? std::optional<std::string>(user) : std::nullopt;
    }
    if (::setenv(name.c_str(), value.c_str(), 1) != 0)
        throw runtime::RuntimeError(runtime::kOutOfMemory,
                                    "Out of memory: environment variable '" + name + "'");
}

std::vector<std::string> forChild() {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // Leaves out names in the map whatever their current value, so that a variable restored
        // below appears once.
        if (!userValues().contains(text.substr(0, text.find('='))))
            entries.push_back(text);
    }
    for (const auto& [name, user] : userValues())
        if (user)
            entries.push_back(name + "=" + *user);
    return entries;
}

}  // namespace LaunchEnvironment
