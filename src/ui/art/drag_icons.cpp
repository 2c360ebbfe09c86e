// The cursor pictures of a drag: each tile standing upright, the drop sign and the no-drop sign.

#include <QPainterPath>
#include <algorithm>

#include "ui/art/art.h"
#include "ui/art/drawing.h"

namespace corvanda::art {
namespace {

// Paints three kinds of 32 x 32 picture and hands each to Cached with a key and a paint function,
// so painting happens when the cache asks for it. A tile number is clamped, turned into its two
// halves by TileOfIndex and drawn by DrawUprightTile. The no-drop sign reuses that same tile
// drawing as its background.
constexpr QSize kIconSize(32, 32);

// The tile of number 0..27 in set order 0-0, 0-1 ... 0-6, 1-1 ... 6-6.
std::pair<int, int> TileOfIndex(int index) {
    // Row low holds the 7 - low tiles from low-low to low-6, and index counts down past each full
    // row. Number 8 skips the 7 tiles of row 0, leaving 1, which in row 1 gives 1-2.
    for (int low = 0; low <= 6; ++low) {
        const int count = 7 - low;
        if (index < count) return {low, low + index};
        index -= count;
    }
    return {6, 6};
}

// The tray path is a U, so its hollow stays transparent. The arrow's tip ends in that hollow at y
// 22, above the floor, which begins at 25.
void PaintDropSign(QPainter& painter) {
    QPainterPath tray;
    tray.moveTo(3, 17);
    tray.lineTo(7, 29);
    tray.lineTo(25, 29);
    tray.lineTo(29, 17);
    tray.lineTo(25, 17);
    tray.lineTo(23, 25);
    tray.lineTo(9, 25);
    tray.lineTo(7, 17);
    tray.closeSubpath();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(150, 110, 60));
    painter.drawPath(tray);

    QPainterPath arrow;
    arrow.moveTo(13, 2);
    arrow.lineTo(19, 2);
    arrow.lineTo(19, 12);
    arrow.lineTo(24, 12);
    arrow.lineTo(16, 22);
    arrow.lineTo(8, 12);
    arrow.lineTo(13, 12);
    arrow.closeSubpath();
    painter.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(arrow);
}

void PaintNoDropSign(QPainter& painter) {
    DrawUprightTile(painter, QRectF(9.5, 1.5, 13, 29), 0, 0);
    const QColor red(220, 0, 0);
    painter.setBrush(Qt::NoBrush);
    // The same ring and bar are drawn twice, wide white first and narrower red on top, which
    // leaves a white rim of (5.5 - 3.5) / 2 = 1 on both sides of the red.
    painter.setPen(QPen(Qt::white, 5.5));
    painter.drawEllipse(QPointF(16, 16), 11.5, 11.5);
    painter.drawLine(QPointF(8, 8), QPointF(24, 24));
    painter.setPen(QPen(red, 3.5));
    painter.drawEllipse(QPointF(16, 16), 11.5, 11.5);
    painter.drawLine(QPointF(8, 8), QPointF(24, 24));
}

}  // namespace

void DrawUprightTile(QPainter& painter, const QRectF& rect, int low, int high) {
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(250, 244, 222));
    painter.drawRoundedRect(rect, 2, 2);
    const qreal half = rect.height() / 2;
    painter.setPen(QPen(QColor(60, 60, 60), 0.8));
    painter.drawLine(QPointF(rect.left() + 2, rect.top() + half), QPointF(rect.right() - 2, rect.top() + half));
    // Pips need a square, so the largest one that fits is centred in its half. For the 15 x 31
    // drag tile half is 15.5 and side 15, so the square starts 0.25 below the top of its half.
    const qreal side = std::min(rect.width(), half);
    const qreal x = rect.center().x() - side / 2;
    const qreal radius = side * 0.09;
    DrawPips(painter, QRectF(x, rect.top() + (half - side) / 2, side, side), low, Qt::black, radius);
    DrawPips(painter, QRectF(x, rect.top() + half + (half - side) / 2, side, side), high, Qt::black, radius);
    painter.restore();
}

const QPixmap& DragIcon(int tileIndex, qreal ratio) {
    // Clamped before the key is built, so a number out of range shares the cached picture of the
    // nearest valid tile.
    tileIndex = std::clamp(tileIndex, 0, 27);
    return Cached({Element::DragIcon, {}, tileIndex, false, ratio}, kIconSize, [tileIndex](QPainter& painter) {
        const auto [low, high] = TileOfIndex(tileIndex);
        DrawUprightTile(painter, QRectF(8.5, 0.5, 15, 31), low, high);
    });
}

const QPixmap& DropSign(qreal ratio) {
    return Cached({Element::DropSign, {}, 0, false, ratio}, kIconSize, PaintDropSign);
}

const QPixmap& NoDropSign(qreal ratio) {
    return Cached({Element::NoDropSign, {}, 0, false, ratio}, kIconSize, PaintNoDropSign);
}

}  // namespace corvanda::art
