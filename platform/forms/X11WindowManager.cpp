/*
 * Reads and changes a window's above state and reads its frame extents through the xcb connection
 * that Qt already holds. Each public function fetches that connection first and does nothing, or
 * returns false or no value, when there is none. Names become atoms through a server round trip on
 * each use, and property reads share one helper that gives an empty list for anything unset or of
 * another type. A mapped window is changed by a message to the root window, an unmapped one by
 * rewriting its property.
 */
#include "WindowManager.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <QGuiApplication>

#include <xcb/xcb.h>

// The one file that speaks X11: EWMH state and frame extents over Qt's own
// xcb connection.
namespace forms::WindowManager {

namespace {

constexpr std::uint32_t kStateRemove = 0;
constexpr std::uint32_t kStateAdd = 1;
constexpr std::uint32_t kSourceApplication = 1;

xcb_connection_t* connection() {
    // nativeInterface gives null when Qt runs on a platform other than X11, so one null result
    // covers both that and a missing application object.
    const auto* x11 = qGuiApp == nullptr
                          ? nullptr
                          : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->connection();
}

xcb_atom_t atom(xcb_connection_t* xcb, const char* name) {
    // The 0 lets the server create an atom that does not exist yet, so XCB_ATOM_NONE comes back
    // only when the request itself fails.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(xcb, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(xcb, cookie, nullptr);
    const xcb_atom_t result = reply == nullptr ? xcb_atom_t{XCB_ATOM_NONE} : reply->atom;
    std::free(reply);
    return result;
}

// The 32-bit items of a window property of the given type; empty when unset.
std::vector<std::uint32_t> property(xcb_connection_t* xcb, WId window, xcb_atom_t name,
                                    xcb_atom_t type) {
    // The length counts 32-bit units, so at most 1024 items are read, from offset 0.
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(xcb, 0, static_cast<xcb_window_t>(window), name, type, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(xcb, cookie, nullptr);
    std::vector<std::uint32_t> items;
    // An unset property still gets a reply, with type none and format 0, so a non-null reply alone
    // does not prove that there are items.
    if (reply != nullptr && reply->format == 32 && reply->type == type) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        // The value length is in bytes: 16 bytes make 4 items.
        items.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return items;
}

xcb_window_t rootOf(xcb_connection_t* xcb) {
    return xcb_setup_roots_iterator(xcb_get_setup(xcb)).data->root;
}

}  // namespace

bool present() {
    return connection() != nullptr;
}

void requestAbove(WId window, bool above) {
    xcb_connection_t* xcb = connection();
    if (xcb == nullptr)
        return;
    // Zero-initialised, so data32[2], the slot for a second state, stays 0 and the message changes
    // one state only.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window);
    message.type = atom(xcb, "_NET_WM_STATE");
    message.data.data32[0] = above ? kStateAdd : kStateRemove;
    message.data.data32[1] = atom(xcb, "_NET_WM_STATE_ABOVE");
    message.data.data32[3] = kSourceApplication;
    // EWMH has clients send state changes to the root window with these two masks, because that is
    // where the window manager listens.
    xcb_send_event(xcb, 0, rootOf(xcb),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // xcb buffers requests, so without the flush the message could sit unsent.
    xcb_flush(xcb);
}

void setAboveBeforeMap(WId window, bool above) {
    xcb_connection_t* xcb = connection();
    if (xcb == nullptr)
        return;
    const xcb_atom_t state = atom(xcb, "_NET_WM_STATE");
    const xcb_atom_t aboveAtom = atom(xcb, "_NET_WM_STATE_ABOVE");
    // The list is read first and written back whole, so that the window's other states survive the
    // replacement. Erasing before appending keeps the atom from standing there twice.
    std::vector<std::uint32_t> atoms = property(xcb, window, state, XCB_ATOM_ATOM);
    std::erase(atoms, aboveAtom);
    if (above)
        atoms.push_back(aboveAtom);
    xcb_change_property(xcb, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window), state,
                        XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(atoms.size()), atoms.data());
    xcb_flush(xcb);
}

bool isAbove(WId window) {
    xcb_connection_t* xcb = connection();
    if (xcb == nullptr)
        return false;
    const std::vector<std::uint32_t> atoms =
        property(xcb, window, atom(xcb, "_NET_WM_STATE"), XCB_ATOM_ATOM);
    return std::find(atoms.begin(), atoms.end(), atom(xcb, "_NET_WM_STATE_ABOVE")) != atoms.end();
}

std::optional<QMargins> frameExtents(WId window) {
    xcb_connection_t* xcb = connection();
    if (xcb == nullptr)
        return std::nullopt;
    const std::vector<std::uint32_t> extents =
        property(xcb, window, atom(xcb, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (extents.size() != 4)
        return std::nullopt;
    // The property is ordered left, right, top, bottom, but QMargins takes left, top, right,
    // bottom: 1, 2, 30, 4 become QMargins(1, 30, 2, 4).
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                    static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}

}  // namespace forms::WindowManager
