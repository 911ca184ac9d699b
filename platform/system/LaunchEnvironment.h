#pragma once

#include <string>
#include <vector>

// The environment that started programs get: the launcher's own as the user
// started it. Variables that the launcher sets for its own platform (a
// toolkit's QT_* settings, say) go through setOwnVariable, so that children
// see the user's value again, or no variable where the user had none.
// Used on the user-interface thread only, like the environment itself.
namespace LaunchEnvironment {

// Sets the variable in the launcher's environment, remembering the user's
// value from before the first such change. Raises 5 for a name that cannot
// be a variable's (empty, or holding '=').
void setOwnVariable(const std::string& name, const std::string& value);

// The current environment as "NAME=value" entries, with the user's values in
// place of the launcher's own.
std::vector<std::string> forChild();

}  // namespace LaunchEnvironment
