#pragma once
// The main window's client area: board, both hands, boneyard, side panel and totals, painted from
// the game's state. It also runs the person's moves: the drag of a hand tile onto the board, and
// beside it a click on a tile and then on a free place, or the keyboard.

#include <QCursor>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <optional>

#include "core/places.h"
#include "game/game.h"
#include "ui/sounds.h"
#include "ui/table_motion.h"
#include "ui/table_scale.h"
#include "ui/table_scene.h"
#include "ui/window_scale.h"

namespace corvanda::ui {

class TableWidget : public QWidget {
    Q_OBJECT
public:
    // The table's scale is the one every window of the game is drawn at: it is kept in `windows`.
    TableWidget(Game& game, WindowScale& windows, QWidget* parent = nullptr);

    // The game's state changed: the draw button's caption from the game, then a repaint on the
    // next event loop pass. The hand may have changed, so a chosen tile and its marked places are
    // let go.
    void Refresh();

    QPushButton* DrawButton() const { return drawButton_; }
    const Game& GameState() const { return game_; }

    // The table fills the client area at one scale, centred; `Scaled` gives where a design
    // rectangle lands on the client area.
    const TableScale& Scale() const { return scale_; }
    QRect Scaled(const QRect& design) const { return scale_.Place(design); }

    // Hit tests in client pixels: the hand half picture (1..2n) or board cell under a point, or
    // -1 and kNoCell.
    Picture HalfPictureAt(QPoint p) const;
    Cell CellAt(QPoint p) const;
    // In design pixels (the table at its smallest, 629 x 306): the 40 x 20 rectangle of hand
    // slot s, and of the computer's; a board cell's square; the boneyard's frame, and its face-down
    // picture k (0..13); a total with its label (0 the person's, 1 the computer's).
    static QRect SlotRect(Slot slot);
    static QRect ComputerSlotRect(Slot slot);
    static QRect CellRect(const BoardCell& cell);
    static QRect BoneyardRect();
    static QRect BoneyardTileRect(int k);
    static QRect TotalRect(int which);

    // The person's choice in progress, read by the accessibility interfaces and the tests: the tile
    // chosen by a click or Enter, the arm chosen from the keyboard among two, the focused slot.
    std::optional<Slot> ChosenSlot() const;
    std::optional<int> ChosenSide() const;
    bool IsMarked(Cell cell) const;
    std::optional<Slot> FocusSlot() const { return focusSlot_; }
    // Lights a lay the coach suggests with the marks of a chosen tile and its place; nothing, or
    // an action that is not a lay, puts them out.
    void ShowSuggestion(const std::optional<Action>& action);

    // The tiles on their way to the state the game is in; the tests drive their clock.
    TableMotion& Motion() { return *motion_; }
    const TableMotion& Motion() const { return *motion_; }
    // Sets off what the game's last change brings: the tiles' movements ("Animaciones") and the
    // sounds ("Sonido"). Every refresh and every paint looks; a change is acted on once.
    void Follow();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A tile chosen for laying, and the free place chosen for it while it fits both arms.
    struct Pick {
        Slot slot;
        std::array<Cell, 2> places{kNoCell, kNoCell};
        std::optional<int> side;
    };

    void PaintHints(QPainter& painter, qreal ratio) const;
    void PaintCells(QPainter& painter, qreal ratio, const std::vector<MovingTile>& moving) const;
    void PaintMarks(QPainter& painter) const;
    void PaintLastComputerTile(QPainter& painter, const std::vector<MovingTile>& moving) const;
    void Blit(QPainter& painter, Point p, int width, int height, const QPixmap& pixmap) const;
    void FrameOutside(QPainter& painter, const QRect& r, const QColor& colour, int width = 1, int distance = 1) const;
    qreal PictureRatio() const;
    void SetPictureCursor(const QPixmap& picture);
    void PaintHands(QPainter& painter, qreal ratio, const std::vector<MovingTile>& moving) const;
    void PaintHandFrames(QPainter& painter) const;
    void PaintSidePanel(QPainter& painter, qreal ratio) const;
    void PaintTotals(QPainter& painter) const;
    static const QPixmap& CellPicture(const Game& game, CellFace face, qreal ratio);
    void PaintMoving(QPainter& painter, const std::vector<MovingTile>& moving, qreal ratio) const;
    void PaintMovingFaces(QPainter& painter, const MovingTile& tile, QPointF centre, qreal squash, qreal ratio) const;
    void PlaySounds(const SceneChange& change, bool animating);
    void EnterCell(Cell cell);
    void LeaveCell();
    void EndDrag();
    void OnDrawButton();

    // Click and keyboard play (table_play.cpp); the movements are in table_moves.cpp.
    bool AcceptsPlay() const;
    void Choose(Slot slot);
    void LetGo();
    void Lay(Slot slot, Cell cell);
    void ClickAway(QPoint p);
    void MoveFocus(int key);
    void Confirm();
    void ChooseSide(int side);

    Game& game_;
    WindowScale& windows_;
    QPushButton* drawButton_ = nullptr;
    TableScale scale_;

    // The drag in progress: the hand picture being dragged, the board cell under the cursor and
    // the cursor that entering that cell replaced (put back on leaving it).
    std::optional<Picture> dragPicture_;
    Cell dragCell_ = kNoCell;
    QCursor buff_;

    // Where the last press went down; a release near it is a click, not a drag.
    QPoint pressPoint_;
    bool pressedAway_ = false;  // the press was not on a hand tile
    bool dragMoved_ = false;    // the pointer went past the drag distance since the press
    std::optional<Pick> pick_;
    std::optional<Slot> focusSlot_;

    // The picture last followed, the movements from it to the game's state, and where the person
    // let go of the tile just dropped (design pixels), which settles from there.
    TableScene scene_;
    TableMotion* motion_ = nullptr;
    std::optional<QRect> dropped_;
    Sounds sounds_;
};

}  // namespace corvanda::ui
