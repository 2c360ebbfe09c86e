#pragma once
// What a screen reader learns of the score sheet, whose rows are painted: a table (Qt's table
// interfaces, AT-SPI's Table) of the rows shown, two columns under the sheet's own headings
// ("P1", "Com"), each cell the number painted there, and a struck row said to be struck
// ("12, tachada"). The table stands in the window after the headings, before the OK button.

namespace corvanda::ui {

class ScoreSheetDialog;

// Registers the score sheet's interfaces with Qt's accessibility; safe to call more than once.
void InstallScoreSheetAccessibility();

// Tells assistive tools that the sheet's rows, or the words they are read in, may have changed:
// rows that came and left, cells whose words changed.
void NotifyScoreSheetChanged(ScoreSheetDialog& dialog);

}  // namespace corvanda::ui
