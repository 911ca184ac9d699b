#include "WindowManager.h"

// Builds without X11: there is never a window manager to ask.
namespace forms::WindowManager {

bool present() {
    return false;
}
void requestAbove(WId, bool) {}
void setAboveBeforeMap(WId, bool) {}
bool isAbove(WId) {
    return false;
}
std::optional<QMargins> frameExtents(WId) {
    return std::nullopt;
}

}  // namespace forms::WindowManager
