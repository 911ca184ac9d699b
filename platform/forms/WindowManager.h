#pragma once

#include <optional>

#include <QMargins>
#include <QWindow>

// What the forms ask of an X11 window manager (EWMH): the "above" state that
// makes the topmost band, and the frame extents. The build picks the X11
// implementation where libxcb is found; without X11 at run time (Qt's
// offscreen platform, for one) present() is false and the forms fall back to
// Qt's own means.
namespace forms::WindowManager {

bool present();

// A mapped window: asks the window manager to add or remove the above state.
void requestAbove(WId window, bool above);
// A window about to be mapped: sets or clears the above state in its
// _NET_WM_STATE property, which Qt keeps when it maps the window.
void setAboveBeforeMap(WId window, bool above);
// Whether the window's _NET_WM_STATE holds the above state.
bool isAbove(WId window);

// Left, top, right and bottom frame in pixels from _NET_FRAME_EXTENTS;
// nothing while the window manager has not set them.
std::optional<QMargins> frameExtents(WId window);

}  // namespace forms::WindowManager
