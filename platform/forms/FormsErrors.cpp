/*
 * Builds the errors that the forms raise by pairing a number with a text; nothing is thrown here,
 * so the caller writes the throw.
 */
#include "FormsErrors.h"

namespace forms::FormsErrors {

using runtime::RuntimeError;

RuntimeError cannotFocus(const std::string& object) {
    return RuntimeError(runtime::kInvalidProcedureCall,
                        "Invalid procedure call: " + object + " cannot take the focus");
}

RuntimeError noScreen() {
    return RuntimeError(runtime::kDeviceUnavailable, "Device unavailable: no screen");
}

RuntimeError noSuchElement(const std::string& array, int index) {
    return RuntimeError(
        340, "Control array element '" + std::to_string(index) + "' doesn't exist: " + array);
}

RuntimeError notLoaded(const std::string& object) {
    return RuntimeError(364, "Object was unloaded: " + object);
}

// The text puts the value before the object, the reverse of the parameters. FileFilter passes its
// reason as part of the value, which then reads "Invalid property value: Filter ... for" and the
// owner.
RuntimeError invalidProperty(const std::string& object, const std::string& value) {
    return RuntimeError(380, "Invalid property value: " + value + " for " + object);
}

RuntimeError invalidPicture(const std::string& path) {
    return RuntimeError(481, "Invalid picture: " + path);
}

}  // namespace forms::FormsErrors
