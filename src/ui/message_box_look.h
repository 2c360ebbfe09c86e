#pragma once
// The game's message boxes in the look of its own windows, at the main window's scale.

#include <QMessageBox>

namespace corvanda::ui {

// The grey, the fonts, plain buttons without the platform's icons, and room for the caption,
// all at `scale`, the table's.
void LookLikeTheGame(QMessageBox& box, qreal scale);

}  // namespace corvanda::ui
