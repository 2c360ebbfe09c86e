// The table's pictures that do not depend on the tile style: the tile back, the outline of a
// free place and the hint marker.

#include <QLinearGradient>
#include <QPainterPath>
#include <vector>

#include "ui/art/art.h"
#include "ui/art/drawing.h"

namespace corvanda::art {
namespace {

void PaintFaceDown(QPainter& painter) {
    const QRectF tile(0, 0, 40, 20);
    QLinearGradient shade(0, 0, 0, 20);
    shade.setColorAt(0, QColor(40, 70, 150));
    shade.setColorAt(1, QColor(15, 35, 95));
    painter.fillRect(tile, shade);
    const QColor gold(225, 190, 90);
    painter.setPen(QPen(gold, 0.8));
    painter.setBrush(Qt::NoBrush);
    // The frame runs from 3.5 to 36.5 across and 3.5 to 16.5 down, leaving a margin for the bevel.
    painter.drawRoundedRect(tile.adjusted(3.5, 3.5, -3.5, -3.5), 2, 2);
    QPainterPath diamond;
    diamond.moveTo(20, 6.5);
    diamond.lineTo(24, 10);
    diamond.lineTo(20, 13.5);
    diamond.lineTo(16, 10);
    diamond.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    painter.drawPath(diamond);
    painter.drawEllipse(QPointF(10, 10), 1.2, 1.2);
    painter.drawEllipse(QPointF(30, 10), 1.2, 1.2);
    // Last, so that the bevel lies over the shaded edges instead of being filled over.
    DrawBevel(painter, tile);
}

// Dashes of 3 with gaps of 2: 20 is a whole number of periods, so the dashes of two twin halves
// run on across the join without a break in the pattern.
void DashedLine(QPainter& painter, bool horizontal, qreal at) {
    // Dashes start at 0, 5, 10 and 15; the last ends at 18, and its gap of 2 reaches the edge at
    // 20, where the twin's first dash begins.
    for (qreal from = 0; from < 20; from += 5) {
        const QRectF dash = horizontal ? QRectF(from, at, 3, 1) : QRectF(at, from, 1, 3);
        painter.fillRect(dash, Qt::black);
    }
}

// Each half draws three sides and leaves open the one where it meets its twin: Left has no right
// side, Top no bottom.
void PaintOutline(QPainter& painter, OutlineHalf half) {
    // RenderImage turns antialiasing on; without this, dash edges would blur at fractional ratios.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const bool top = half != OutlineHalf::Bottom;
    const bool bottom = half != OutlineHalf::Top;
    const bool left = half != OutlineHalf::Right;
    const bool right = half != OutlineHalf::Left;
    if (top) DashedLine(painter, true, 0);
    if (bottom) DashedLine(painter, true, 19);
    if (left) DashedLine(painter, false, 0);
    if (right) DashedLine(painter, false, 19);
}

void PaintHintMarker(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF(0, 0, 46, 26), QColor(144, 238, 144));
    // The inner fill starts at 2 and ends at 44 by 24, which leaves a light frame 2 wide all
    // round.
    painter.fillRect(QRectF(2, 2, 42, 22), QColor(0, 120, 0));
}

// The recipe is shared by FaceDown and DrawTableAhead so that both use the same cache key; with
// differing keys a picture drawn ahead would never be found.
Recipe FaceDownRecipe(qreal ratio) { return {{Element::FaceDown, {}, 0, false, ratio}, {40, 20}, PaintFaceDown}; }

Recipe OutlineRecipe(OutlineHalf half, qreal ratio) {
    // The half goes into the key's value, keeping four separate entries. The lambda captures it by
    // copy because the painting may run later on a pool thread.
    return {{Element::Outline, {}, static_cast<int>(half), false, ratio},
            {20, 20},
            [half](QPainter& painter) { PaintOutline(painter, half); }};
}

Recipe HintMarkerRecipe(qreal ratio) { return {{Element::HintMarker, {}, 0, false, ratio}, {46, 26}, PaintHintMarker}; }

// The reference lasts only while its ratio is among the six most recently used; after that the
// pixmap is erased.
const QPixmap& FromRecipe(const Recipe& recipe) { return Cached(recipe.key, recipe.logical, recipe.paint); }

}  // namespace

const QPixmap& FaceDown(qreal ratio) { return FromRecipe(FaceDownRecipe(ratio)); }

const QPixmap& Outline(OutlineHalf half, qreal ratio) { return FromRecipe(OutlineRecipe(half, ratio)); }

const QPixmap& HintMarker(qreal ratio) { return FromRecipe(HintMarkerRecipe(ratio)); }

// Gathers 20 recipes: 14 faces, 4 outlines, the back and the marker. DrawAhead skips those already
// kept or pending, so a repeated call queues nothing twice. Call it from the thread that paints,
// as the cache's maps have no lock.
void DrawTableAhead(TileStyle style, qreal ratio) {
    std::vector<Recipe> recipes;
    for (const bool turned : {false, true})
        for (int value = 0; value <= 6; ++value) recipes.push_back(FaceRecipe(style, value, turned, ratio));
    for (const OutlineHalf half : {OutlineHalf::Left, OutlineHalf::Right, OutlineHalf::Top, OutlineHalf::Bottom})
        recipes.push_back(OutlineRecipe(half, ratio));
    recipes.push_back(FaceDownRecipe(ratio));
    recipes.push_back(HintMarkerRecipe(ratio));
    // DrawAhead copies each recipe it queues, so the local vector may go before the drawing is
    // done.
    DrawAhead(recipes);
}

}  // namespace corvanda::art
