#pragma once
// The score sheet: the running totals of the match, hand by hand, each superseded row struck
// through. Created once and only ever hidden; it paints the rows the game keeps, and a screen
// reader hears them as a table (score_sheet_accessibility). Its second button opens the coach's
// review of the match's hands.

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "game/game.h"
#include "ui/scale_window.h"

namespace corvanda::ui {

class ScoreSheetDialog : public QDialog {
    Q_OBJECT
public:
    // Shown at the table's scale of each showing.
    ScoreSheetDialog(Game& game, const WindowScale& scale, QWidget* parent = nullptr);

    const Game& GameState() const { return game_; }
    // The scale the window is laid out at now.
    qreal Scale() const { return scale_.Factor(); }
    // The heading over column 0 (the person's totals) or 1 (the computer's).
    const QLabel* Heading(int column) const { return column == 0 ? headPlayer_ : headComputer_; }
    // Where the number of sheet row `row` (0..9) in `column` is painted, in the window's design pixels.
    static QRect CellRect(int row, int column);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Caption, button and headings in the stored language, and the window centred on the screen.
    void Prepare();
    void PaintRows(QPainter& painter) const;
    void Review();

    Game& game_;
    const WindowScale& table_;
    LaidOutScale scale_;
    QLabel* headPlayer_ = nullptr;
    QLabel* headComputer_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* review_ = nullptr;
};

}  // namespace corvanda::ui
