// The half-tile faces: one bevelled 20 x 20 square per style and value, level or turned.

#include <algorithm>
#include <array>

#include "ui/art/art.h"
#include "ui/art/drawing.h"

namespace corvanda::art {
namespace {

// Builds the picture of one tile half and supplies the bevel and pips that other drawings use.
// Face asks FaceRecipe for a key, a size and a painting, and passes them to Cached. The painting
// runs PaintFace, which turns and clips the painter, calls the content function of the style and
// then lays the bevel on top.
constexpr int kFaceSize = 20;

// PaintFace looks a style up by Index(style), so the order here must match that index. The array
// takes its length from kTileStyles, and a style added there without an entry here would get a
// null function pointer.
constexpr std::array<FaceContent, kTileStyles.size()> kContents{
    DrawClassicFace, DrawWoodFace,    DrawMarbleFace,     DrawRomanFace,   DrawEmeraldFace,
    DrawColoursFace, DrawFlagFace, DrawGeometryFace, DrawTrafficFace, DrawSmileyFace,
};

void PaintFace(QPainter& painter, TileStyle style, int value, bool turned) {
    painter.save();
    if (turned) {
        // A quarter turn anticlockwise about the centre; the bevel is drawn afterwards, unturned.
        painter.translate(kFaceSize / 2.0, kFaceSize / 2.0);
        // Painter transforms apply to a point in reverse order: the centre moves to the origin,
        // the turn happens, and the centre moves back. The top middle (10, 0) so lands on the left
        // middle (0, 10).
        painter.rotate(-90);
        painter.translate(-kFaceSize / 2.0, -kFaceSize / 2.0);
    }
    // Contents may reach past the square, as the wood grain does from x -1 to 21, and the clip
    // cuts that off.
    painter.setClipRect(QRectF(0, 0, kFaceSize, kFaceSize));
    kContents[Index(style)](painter, value);
    // Drops the turn, the clip and whatever pen and brush the content left, so the light edges
    // stay top and left on a turned face too.
    painter.restore();
    DrawBevel(painter, QRectF(0, 0, kFaceSize, kFaceSize));
}

}  // namespace

Recipe FaceRecipe(TileStyle style, int value, bool turned, qreal ratio) {
    // Limited before the key and the painting are made, so both hold the same values and the
    // content functions receive 0..6. A style past the last becomes the last one.
    style = std::min(style, kTileStyles.back());
    value = std::clamp(value, 0, 6);
    return {{Element::Face, style, value, turned, ratio},
            {kFaceSize, kFaceSize},
            [=](QPainter& painter) { PaintFace(painter, style, value, turned); }};
}

const QPixmap& Face(TileStyle style, int value, bool turned, qreal ratio) {
    // Taking the key from FaceRecipe keeps it equal to that of a face drawn ahead through the same
    // recipe.
    const Recipe recipe = FaceRecipe(style, value, turned, ratio);
    return Cached(recipe.key, recipe.logical, recipe.paint);
}

void DrawBevel(QPainter& painter, const QRectF& r) {
    painter.save();
    // Without antialiasing the one-unit strips keep hard edges at fractional ratios as well.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    const QColor light(255, 255, 255, 190);
    const QColor softLight(255, 255, 255, 80);
    const QColor dark(0, 0, 0, 170);
    const QColor softDark(0, 0, 0, 70);
    // The eight strips touch but do not overlap, since translucent colours would show twice as
    // strong where they crossed. On a 20 x 20 square the top strip covers x 0 to 19 and leaves the
    // last unit to the dark right one.
    painter.fillRect(QRectF(r.left(), r.top(), r.width() - 1, 1), light);
    painter.fillRect(QRectF(r.left(), r.top() + 1, 1, r.height() - 2), light);
    painter.fillRect(QRectF(r.left() + 1, r.top() + 1, r.width() - 3, 1), softLight);
    painter.fillRect(QRectF(r.left() + 1, r.top() + 2, 1, r.height() - 4), softLight);
    painter.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), dark);
    painter.fillRect(QRectF(r.right() - 1, r.top(), 1, r.height() - 1), dark);
    painter.fillRect(QRectF(r.left() + 1, r.bottom() - 2, r.width() - 2, 1), softDark);
    painter.fillRect(QRectF(r.right() - 2, r.top() + 1, 1, r.height() - 3), softDark);
    painter.restore();
}

void DrawPips(QPainter& painter, const QRectF& square, int value, const QBrush& brush, qreal radius) {
    // Grid places 0..8, row by row; a diagonal pair runs from top right to bottom left.
    constexpr std::array<std::array<bool, 9>, 7> kLayouts{{
        {0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 1, 0, 0, 0, 0},
        {0, 0, 1, 0, 0, 0, 1, 0, 0},
        {0, 0, 1, 0, 1, 0, 1, 0, 0},
        {1, 0, 1, 0, 0, 0, 1, 0, 1},
        {1, 0, 1, 0, 1, 0, 1, 0, 1},
        {1, 0, 1, 1, 0, 1, 1, 0, 1},
    }};
    // Fractions of the square for the three columns and rows; place % 3 gives the column and place
    // / 3 the row. Value 2 uses places 2 and 6, which on a 20 x 20 square are (14.6, 5.4) and
    // (5.4, 14.6).
    constexpr std::array<qreal, 3> kAt{0.27, 0.5, 0.73};
    painter.save();
    painter.setPen(QPen(QColor(0, 0, 0, 110), radius * 0.25));
    painter.setBrush(brush);
    const auto& layout = kLayouts[static_cast<std::size_t>(std::clamp(value, 0, 6))];
    for (std::size_t place = 0; place < layout.size(); ++place) {
        if (!layout[place]) continue;
        const QPointF centre(square.left() + kAt[place % 3] * square.width(),
                             square.top() + kAt[place / 3] * square.height());
        painter.drawEllipse(centre, radius, radius);
    }
    painter.restore();
}

}  // namespace corvanda::art
