#pragma once
// The main window's client area: board, both hands, boneyard, side panel and totals, painted from
// the game's state. It also runs the person's drag of a hand tile onto the board.

#include <QCursor>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/game.h"

namespace corvanda::ui {

class TableWidget : public QWidget {
    Q_OBJECT
public:
    // afterCall runs after every call this widget makes into the game, so that the window can
    // refresh whatever shows state.
    TableWidget(Game& game, std::function<void()> afterCall, QWidget* parent = nullptr);

    // The draw button's caption from the game, then a repaint on the next event loop pass.
    void Refresh();

    QPushButton* DrawButton() const { return drawButton_; }

    // Hit tests in client pixels: the hand half picture (1..2n) or board cell under a point, or -1.
    int HalfPictureAt(QPoint p) const;
    int CellAt(QPoint p) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PaintHints(QPainter& painter, qreal ratio) const;
    void PaintCells(QPainter& painter, qreal ratio) const;
    void PaintHands(QPainter& painter, qreal ratio) const;
    void PaintSidePanel(QPainter& painter, qreal ratio) const;
    void PaintTotals(QPainter& painter) const;
    void EnterCell(int cell);
    void LeaveCell();
    void EndDrag();
    void OnDrawButton();

    Game& game_;
    std::function<void()> afterCall_;
    QPushButton* drawButton_ = nullptr;

    // The drag in progress: the hand picture being dragged, the board cell under the cursor and
    // the cursor that entering that cell replaced (put back on leaving it).
    std::optional<int> dragPicture_;
    int dragCell_ = -1;
    QCursor buff_;
};

}  // namespace corvanda::ui
