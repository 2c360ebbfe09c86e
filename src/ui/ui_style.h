#pragma once
// What every window of the game shares: its fonts, colours, the etched frame and the text conversion.

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <string_view>

#include "core/texts.h"

namespace corvanda::ui {

// Fonts are sized in logical pixels (a 9-point label at 96 dpi is 12 pixels), so that the layout
// does not depend on the logical DPI the platform reports; Qt's scaling enlarges them on dense screens.
inline constexpr int kPx9pt = 12;
inline constexpr int kPx825pt = 11;
inline constexpr int kPx1575pt = 21;

inline QFont BoldFont(int pixelSize, const QStringList& families) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}
inline QFont ArialBold(int pixelSize) { return BoldFont(pixelSize, {"Arial", "Liberation Sans"}); }
inline QFont SansSerifBold(int pixelSize) {
    return BoldFont(pixelSize, {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"});
}

// The face of the menus and of every text no window sets its own font for. Asked for by name, the
// one the game installs with it: the desktop's "sans-serif" is whatever fontconfig resolves
// first, which on a machine with that face alone is its monospaced cut.
inline void UseTheGameFace() {
    QFont font = QGuiApplication::font();
    font.setFamilies({"Liberation Sans"});
    font.setStyleHint(QFont::SansSerif);
    QGuiApplication::setFont(font);
}

inline const QColor kTableGreen{0, 192, 0};
inline const QColor kDialogGrey{192, 192, 192};
inline const QColor kLabelBlue{0, 0, 192};
inline const QColor kTotalYellow{255, 255, 0};
inline const QColor kSheetRed{128, 0, 0};
inline const QColor kResultGreen{0, 128, 0};

// The one-pixel outline a one-pixel pen draws round r (r.width() + 1 by r.height() + 1 pixels),
// filled as rows of whole pixels: under a painter's scale each design pixel then stays whole,
// where a scaled pen's line would straddle two device pixels.
inline void OutlinePixels(QPainter& painter, const QRect& r, const QColor& colour) {
    const int right = r.right() + 1;
    const int bottom = r.bottom() + 1;
    painter.fillRect(QRect(QPoint(r.left(), r.top()), QPoint(right, r.top())), colour);
    painter.fillRect(QRect(QPoint(r.left(), bottom), QPoint(right, bottom)), colour);
    painter.fillRect(QRect(QPoint(r.left(), r.top()), QPoint(r.left(), bottom)), colour);
    painter.fillRect(QRect(QPoint(right, r.top()), QPoint(right, bottom)), colour);
}

// The thin two-line border of a frame without a caption: a shadow line with a highlight line
// one pixel down and right of it.
inline void DrawEtchedFrame(QPainter& painter, const QRect& r) {
    OutlinePixels(painter, r.adjusted(1, 1, -1, -1), QColor(255, 255, 255));
    OutlinePixels(painter, r.adjusted(0, 0, -2, -2), QColor(128, 128, 128));
}

// The system's dialog font: a regular sans serif at 8.25 points.
inline QFont DialogFont(bool bold = false) {
    QFont font = SansSerifBold(kPx825pt);
    font.setBold(bold);
    return font;
}

// A command button of one of the game's windows: its name (the one tests and assistive tools
// find it by), its design place, and whether it is the window's default, the one Enter presses.
struct CommandButton {
    const char* name;
    QRect place;
    bool isDefault = false;
};

// The button on `window`, Arial 8.25 bold, whose click calls `onClick` on the window. The caption
// is `text`, or none for a window that captions its buttons in its language at each showing.
template <typename Window, typename Slot>
QPushButton* MakeButton(Window* window, const CommandButton& button, Slot onClick, const QString& text = {}) {
    auto* made = new QPushButton(text, window);
    made->setObjectName(button.name);
    made->setGeometry(button.place);
    made->setFont(ArialBold(kPx825pt));
    made->setDefault(button.isDefault);
    QObject::connect(made, &QPushButton::clicked, window, onClick);
    return made;
}

// The game's small modal windows: a fixed tool-window border with only a close box, kept out of
// the task bar, on a light grey background.
// The colours of the game's dialogs: the light grey window, and disabled captions in the darker
// grey of classic dialogs. The style's own disabled text is drawn in a grey all but that of the
// window, which leaves a disabled option a bare circle.
inline QPalette DialogPalette(QPalette palette) {
    palette.setColor(QPalette::Window, kDialogGrey);
    const QColor disabledText(128, 128, 128);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

inline void MakeToolWindow(QDialog& dialog, QSize client) {
    dialog.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setFixedSize(client);
    dialog.setPalette(DialogPalette(dialog.palette()));
    dialog.setAutoFillBackground(true);
}

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline QString TrQ(Text id, Language language) { return ToQString(Tr(id, language)); }

}  // namespace corvanda::ui
