#pragma once
// The statistics window: matches won and lost per difficulty, with totals and shares in per cent.

#include <QDialog>
#include <QLabel>
#include <array>

#include "game/game.h"
#include "core/settings_store.h"
#include "scoring/statistics.h"
#include "ui/scale_window.h"

namespace corvanda::ui {

class MainWindow;

class StatisticsDialog : public QDialog {
    Q_OBJECT
public:
    // Reads the counts once, now; the texts are those of the language stored now, at the table's
    // scale of this moment.
    StatisticsDialog(SettingsStore& store, const WindowScale& scale, QWidget* parent = nullptr);

    // Value cell of a column (0..3 the difficulties, 4 the total) and a row (0 played, 1 wins,
    // 2 losses). A screen reader hears each with its column and row, "Facil, ganados: 3 (38%)".
    QLabel* ValueCell(int column, int row) const { return cells_.at(static_cast<std::size_t>(column)).at(static_cast<std::size_t>(row)); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildHeads(Language lang);
    void BuildCells();
    void BuildButtons(Language lang);
    void Fill();
    void Clear();

    SettingsStore& store_;
    Language lang_;
    LaidOutScale scale_;
    std::array<std::array<QLabel*, kStatRows>, kStatColumns> cells_{};
};

// The game menu's statistics item: shows the window modally over the main window, at its scale.
void RunStatistics(Game& game, MainWindow* window);

}  // namespace corvanda::ui
