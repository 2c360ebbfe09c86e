#pragma once
// What a screen reader learns of the table: one accessible child for each hand tile (its values
// and whether it can be played), the two open ends, the boneyard, the computer's hand and the two
// totals, beside the real draw button. Every name is read from the game when asked for.

namespace corvanda::ui {

class TableWidget;

// Registers the table's interfaces with Qt's accessibility; safe to call more than once.
void InstallTableAccessibility();

// Tells assistive tools where the person's focus is now: the focused hand tile, the open end of
// the arm chosen for a tile, or the table itself.
void NotifyFocus(TableWidget& table);

// Tells them that the table's children and their names may have changed.
void NotifyTableChanged(TableWidget& table);

}  // namespace corvanda::ui
