#pragma once

#include <string>

#include "platform/runtime/RuntimeError.h"

// The errors that the forms raise, with the numbers the platform's users know.
namespace forms::FormsErrors {

// 5: a focus request for a window or control that cannot take it.
runtime::RuntimeError cannotFocus(const std::string& object);
// 68: no screen to show windows on.
runtime::RuntimeError noScreen();
// 340: an index that names no element of a control array.
runtime::RuntimeError noSuchElement(const std::string& array, int index);
// 364: a control or property of a form that is not loaded.
runtime::RuntimeError notLoaded(const std::string& object);
// 380: a property value the platform cannot take.
runtime::RuntimeError invalidProperty(const std::string& object, const std::string& value);
// 481: a picture or icon file that does not load.
runtime::RuntimeError invalidPicture(const std::string& path);

}  // namespace forms::FormsErrors
