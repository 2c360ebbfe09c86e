// The table's movements: following the game's changes into movements and sounds, and painting
// each tile on its way over the final state.

#include <QPainter>
#include <algorithm>

#include "core/settings.h"
#include "ui/art/art.h"
#include "ui/table_widget.h"

namespace corvanda::ui {
namespace {

bool HasLay(const SceneChange& change) {
    return std::any_of(change.movements.begin(), change.movements.end(),
                       [](const Movement& m) { return m.kind == MoveKind::Lay; });
}

// A rectangle of `size` round `centre`, narrowed about it by `squash` (a tile turning over).
QRect Around(QPointF centre, QSizeF size, qreal squash) {
    QRectF r(QPointF(0, 0), QSizeF(size.width() * squash, size.height()));
    r.moveCenter(centre);
    return r.toRect();
}

// The part of a tile at `part` (where it stands in the final state) carried along with the tile's
// centre, and narrowed about it.
QRect Carried(const QRect& part, QPointF shift, QPointF centre, qreal squash) {
    const QRectF moved = QRectF(part).translated(shift);
    const qreal left = centre.x() + (moved.left() - centre.x()) * squash;
    return QRectF(left, moved.top(), moved.width() * squash, moved.height()).toRect();
}

}  // namespace

void TableWidget::Follow() {
    TableScene now = SceneOf(game_);
    if (now == scene_) return;
    const SceneChange change = ChangeBetween(scene_, now, dropped_);
    dropped_.reset();
    scene_ = std::move(now);
    const bool animate = AnimationsOn(game_.Store());
    if (change.anew) motion_->Finish();
    if (animate) motion_->Start(change.movements);
    PlaySounds(change, animate && HasLay(change));
}

// A lay on its way sounds when it lands; the rest at once.
void TableWidget::PlaySounds(const SceneChange& change, bool layLandsLater) {
    if (change.drawn > 0) sounds_.Play(Sound::Drawn);
    if (change.laid > 0 && !layLandsLater) sounds_.Play(Sound::Laid);
    if (change.chime == Chime::HandWon) sounds_.Play(Sound::HandWon);
    if (change.chime == Chime::HandLost) sounds_.Play(Sound::HandLost);
}

// Each tile on its way over everything else, its centre gliding from where it set out to its place.
void TableWidget::PaintMoving(QPainter& painter, const std::vector<MovingTile>& moving, qreal ratio) const {
    for (const MovingTile& tile : moving) {
        const QPointF centre = scale_.Transform().map(CentreNow(tile));
        const qreal squash = SquashNow(tile);
        if (ShowsBack(tile))
            painter.drawPixmap(Around(centre, Scaled(tile.movement.from).size(), squash), art::FaceDown(ratio));
        else
            PaintMovingFaces(painter, tile, centre, squash, ratio);
    }
}

void TableWidget::PaintMovingFaces(QPainter& painter, const MovingTile& tile, QPointF centre, qreal squash,
                                   qreal ratio) const {
    const Movement& m = tile.movement;
    if (m.kind == MoveKind::Lay) {
        const auto& cells = game_.Cells();
        if (m.cell + 1 > game_.LastCell()) return;
        const QPointF shift = centre - QRectF(Scaled(m.to)).center();
        for (const Cell c : {m.cell, m.cell + 1}) {
            const BoardCell& cell = Item(cells, c);
            painter.drawPixmap(Carried(Scaled(CellRect(cell)), shift, centre, squash), CellPicture(game_, cell.Face, ratio));
        }
        return;
    }
    const Hand& hand = m.seat == Seat::Person ? game_.PlayerHand() : game_.ComputerHand();
    if (m.slot > hand.LastSlot()) return;
    const Tile t = hand[m.slot];
    const QRect whole = Around(centre, Scaled(m.to).size(), squash);
    const int half = whole.width() / 2;
    const TileStyle style = game_.FaceStyle();
    painter.drawPixmap(QRect(whole.left(), whole.top(), half, whole.height()), art::Face(style, t.Low, false, ratio));
    painter.drawPixmap(QRect(whole.left() + half, whole.top(), whole.width() - half, whole.height()),
                       art::Face(style, t.High, false, ratio));
}

}  // namespace corvanda::ui
