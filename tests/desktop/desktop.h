#pragma once
// Waiting for the window manager, and looking at the screen as a person sees it.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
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

// Waits until the shown window is framed and has settled: the same frame, and the same place of
// the window in it, on five looks in a row some 10 ms apart.
inline bool WaitFramed(QWidget& window) {
    QRect lastFrame;
    QRect lastClient;
    int same = 0;
    return QTest::qWaitFor(
        [&] {
            const std::optional<QRect> frame = window.isVisible() ? ServerFrame(window) : std::nullopt;
            if (!frame) return false;
            const QRect client = window.geometry();
            same = *frame == lastFrame && client == lastClient ? same + 1 : 0;
            lastFrame = *frame;
            lastClient = client;
            return same >= 4;
        },
        5000);
}

// The whole screen as it is shown, frames and all.
inline QImage Screen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

inline QRect FreeArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// A frame centred on the free area, to the pixel that halving an odd size leaves.
inline ::testing::AssertionResult CentredOnFreeArea(const QRect& frame) {
    const QPoint off = frame.center() - FreeArea().center();
    if (std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "frame " << frame.width() << "x" << frame.height() << " at " << frame.x()
                                         << "," << frame.y() << " is " << off.x() << "," << off.y() << " off centre";
}

}  // namespace corvanda::ui::testing
