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

// Waits for the frame, then for the window and its frame to settle: the same frame seen on five
// looks in a row, some 10 ms apart (while the window manager reparents the window, Qt may briefly read
// the frame from a window of its own).
inline bool WaitFramed(QWidget& window) {
    QRect last;
    int same = 0;
    return QTest::qWaitFor(
        [&] {
            if (!Framed(window)) return false;
            const QRect frame = window.frameGeometry();
            same = frame == last ? same + 1 : 0;
            last = frame;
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

}  // namespace corvanda::ui::testing
