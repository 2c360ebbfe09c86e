#pragma once
// The scale the game's windows are drawn at. The main window's table sets it as the person
// resizes the window or picks a size; every other window of the game (notice, score sheet,
// result, options, styles, statistics, About, message boxes) opens at the same scale, read from
// the main window it belongs to. 1.0 is the game at its design size.

#include <QWidget>

namespace corvanda::ui {

// Sets the scale on the main window, where the other windows find it.
void SetWindowScale(QWidget& mainWindow, qreal scale);

// The scale set on `widget`, or on the nearest window it belongs to (its own window, then each
// parent up the chain); 1.0 when none has one.
qreal WindowScale(const QWidget* widget);

}  // namespace corvanda::ui
