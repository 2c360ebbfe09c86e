#pragma once
// Waiting for the window manager, and looking at the screen as a person sees it. No test
// framework here: the desktop tests and the screenshots tool (tools/screenshots.cpp) share it.

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <xcb/xcb.h>

namespace corvanda::ui::testing {

// The window manager's frame round the window as the X server has it: the window that holds
// ours, just below the root; nothing while ours is not yet held by one. Read from the server
// rather than from Qt, which learns of the frame from events and may lag behind.
inline std::optional<QRect> ServerFrame(const QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window.windowHandle() || !window.windowHandle()->handle()) return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const auto own = static_cast<xcb_window_t>(window.winId());
    xcb_window_t top = own;
    for (;;) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, top), nullptr);
        if (!tree) return std::nullopt;
        const bool atRoot = tree->parent == tree->root;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (atRoot) break;
        top = parent;
    }
    if (top == own) return std::nullopt;
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, top), nullptr);
    if (!g) return std::nullopt;
    const QRect frame(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
    std::free(g);
    return frame;
}

// The frame as the server has it, or an empty rectangle.
inline QRect FrameOf(const QWidget& window) { return ServerFrame(window).value_or(QRect()); }

inline xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const auto length = static_cast<std::uint16_t>(std::strlen(name));  // the names asked for are short
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, length, name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

inline bool HasProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ANY, 0, 4), nullptr);
    const bool has = reply && reply->type != XCB_ATOM_NONE;
    std::free(reply);
    return has;
}

// Asks the window manager a question it answers in its turn (the frame a window that is never
// shown would get) and waits for the answer. It handles what reaches it in order, so every
// request this program made before, a move or a resize, has then been carried out.
inline bool WindowManagerRoundTrip() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return false;
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_window_t probe = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = probe;
    ask.type = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(connection);
    const bool answered = QTest::qWaitFor([&] { return HasProperty(connection, probe, extents); }, 10000);
    xcb_destroy_window(connection, probe);
    xcb_flush(connection);
    return answered;
}

// The window's client area as the server has it, in the root window's coordinates.
inline std::optional<QRect> ServerClient(const QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window.windowHandle() || !window.windowHandle()->handle()) return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const auto own = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, own), nullptr);
    xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, own, root, 0, 0), nullptr);
    std::optional<QRect> client;
    if (g && at) client = QRect(at->dst_x, at->dst_y, g->width, g->height);
    std::free(g);
    std::free(at);
    return client;
}

// True while the window is shown and framed, the game has done placing it, and Qt knows the
// place and size the server has given its client area.
inline bool FramedAndKnown(QWidget& window) {
    if (!window.isVisible() || window.findChild<QObject*>("PlaceWhenFramed", Qt::FindDirectChildrenOnly)) return false;
    return ServerFrame(window) && ServerClient(window) == window.geometry();
}

// Waits until the shown window is framed and settled: framed and known, and still the same
// after the window manager has answered everything asked of it so far. Waits for what the window
// manager does, never for a time, so a busy machine only makes it slower.
inline bool WaitFramed(QWidget& window) {
    for (int round = 0; round < 20; ++round) {
        if (!QTest::qWaitFor([&] { return FramedAndKnown(window); }, 10000)) return false;
        const QRect frame = FrameOf(window);
        if (!WindowManagerRoundTrip()) return false;
        if (QTest::qWaitFor([&] { return FramedAndKnown(window); }, 10000) && FrameOf(window) == frame) return true;
    }
    return false;
}

// The whole screen as it is shown, frames and all.
inline QImage Screen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

inline QRect FreeArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

}  // namespace corvanda::ui::testing
