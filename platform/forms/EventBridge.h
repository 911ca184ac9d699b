#pragma once

#include <functional>

// Where Qt's events become the forms' event handlers. Each handler runs in
// the default report's trap: an error that it does not trap is reported, goes
// no further into Qt's event loop, and the program waits for the next event.
namespace forms::EventBridge {

void raise(const std::function<void()>& handler);

}  // namespace forms::EventBridge
