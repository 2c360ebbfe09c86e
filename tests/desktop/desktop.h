#pragma once
// Waiting for the window manager, and looking at the screen as a person sees it.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace corvanda::ui::testing {

// True once the window manager has put its frame round the shown window and Qt knows it.
inline bool Framed(QWidget& window) {
    return window.isVisible() && window.windowHandle() && !window.windowHandle()->frameMargins().isNull() &&
           window.frameGeometry() != window.geometry();
}

// Shows nothing itself: waits for the frame, then for the window to settle where it goes.
inline bool WaitFramed(QWidget& window) {
    if (!QTest::qWaitFor([&] { return Framed(window); }, 5000)) return false;
    QTest::qWait(50);
    return true;
}

// The whole screen as it is shown, frames and all.
inline QImage Screen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

inline QRect FreeArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

}  // namespace corvanda::ui::testing
