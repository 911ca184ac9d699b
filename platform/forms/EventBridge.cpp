/*
 * Passes a form's event handler to the default report, which runs it trapped.
 */
#include "EventBridge.h"

#include "platform/runtime/DefaultReport.h"

namespace forms::EventBridge {

void raise(const std::function<void()>& handler) {
    runtime::DefaultReport::runTrapped(handler);
}

}  // namespace forms::EventBridge
