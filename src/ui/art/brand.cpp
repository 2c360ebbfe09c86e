// The program's icon (grey tiles toppling against each other) and the About box's logo.

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QtMath>
#include <algorithm>
#include <array>

#include "ui/art/art.h"
#include "ui/art/drawing.h"

namespace corvanda::art {
namespace {

// The icon is designed in tile units and scaled to fit the size asked for.
constexpr qreal kTileWidth = 8;
constexpr qreal kTileHeight = 17;
constexpr int kTiles = 3;

struct Leaning {
    qreal pivot;  // x of the bottom right corner, the edge the tile turns about
    qreal angle;  // degrees, clockwise from upright
};

// Left to right the tiles lean less; each one's top right corner rests on the left face of the
// next, so the row reads as falling rather than merely tilted. The ground is y = 0.
std::array<Leaning, kTiles> Row() {
    std::array<Leaning, kTiles> row{{{0, 36}, {0, 18}, {0, 0}}};
    for (std::size_t i = kTiles - 1; i-- > 0;) {
        const qreal next = qDegreesToRadians(row[i + 1].angle);
        const qreal own = qDegreesToRadians(row[i].angle);
        const QPointF bottomLeft(row[i + 1].pivot - kTileWidth * qCos(next), -kTileWidth * qSin(next));
        const qreal topY = -kTileHeight * qCos(own);
        const qreal along = (bottomLeft.y() - topY) / qCos(next);
        row[i].pivot = bottomLeft.x() + along * qSin(next) - kTileHeight * qSin(own);
    }
    return row;
}

void DrawGreyTile(QPainter& painter, const Leaning& tile, int low, int high, qreal pen, bool withPips) {
    painter.save();
    painter.translate(tile.pivot, 0);
    painter.rotate(tile.angle);
    const QRectF rect(-kTileWidth, -kTileHeight, kTileWidth, kTileHeight);
    QLinearGradient shade(rect.topLeft(), rect.topRight());
    shade.setColorAt(0, QColor(220, 220, 220));
    shade.setColorAt(1, QColor(150, 150, 150));
    painter.setPen(QPen(Qt::black, pen));
    painter.setBrush(shade);
    painter.drawRoundedRect(rect, 1.2, 1.2);
    if (withPips) {
        painter.drawLine(QPointF(-kTileWidth + 1.2, -kTileHeight / 2), QPointF(-1.2, -kTileHeight / 2));
        const QRectF top(-kTileWidth, -kTileHeight + 0.3, kTileWidth, kTileWidth);
        DrawPips(painter, top, low, Qt::black, 0.9);
        DrawPips(painter, top.translated(0, kTileHeight / 2 + 0.2), high, Qt::black, 0.9);
    }
    painter.restore();
}

void PaintIcon(QPainter& painter, int size) {
    const std::array<Leaning, kTiles> row = Row();
    // The leftmost tile's bottom left corner is the row's leftmost point.
    const qreal left = row[0].pivot - kTileWidth * qCos(qDegreesToRadians(row[0].angle));
    const qreal width = row[kTiles - 1].pivot - left;
    const qreal scale = size * 0.94 / width;
    painter.translate(size / 2.0, size / 2.0 + kTileHeight * scale / 2);
    painter.scale(scale, scale);
    painter.translate(-(left + width / 2), 0);
    // Small icons get bolder outlines and no pips, which would only be noise there.
    const bool withPips = size >= 32;
    const qreal pen = std::max(0.8, 1.2 / scale);
    constexpr std::array<std::pair<int, int>, kTiles> kPips{{{5, 3}, {4, 1}, {6, 2}}};
    for (std::size_t i = 0; i < row.size(); ++i) DrawGreyTile(painter, row[i], kPips[i].first, kPips[i].second, pen, withPips);
}

void PaintLogo(QPainter& painter) {
    painter.save();
    painter.translate(11, 16);
    painter.rotate(-14);
    DrawUprightTile(painter, QRectF(-5.5, -12, 11, 24), 5, 2);
    painter.restore();

    QFont font;
    font.setFamilies({"DejaVu Serif", "Georgia", "Times New Roman"});
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    font.setItalic(true);
    const QRectF text(22, 0, 77, 32);
    int pixels = 20;
    do {
        font.setPixelSize(pixels--);
    } while (pixels > 8 && QFontMetricsF(font).horizontalAdvance(QStringLiteral("Corvanda")) > text.width());
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawText(text.translated(1, 1), Qt::AlignCenter, QStringLiteral("Corvanda"));
    painter.setPen(QColor(130, 10, 10));
    painter.drawText(text, Qt::AlignCenter, QStringLiteral("Corvanda"));
}

}  // namespace

void PaintProgramIcon(QPainter& painter, int size) {
    painter.save();
    PaintIcon(painter, size);
    painter.restore();
}

QPixmap ProgramIcon(int size, qreal ratio) {
    size = std::max(size, 1);
    return Cached({Element::ProgramIcon, {}, size, false, ratio}, {size, size},
                  [size](QPainter& painter) { PaintIcon(painter, size); });
}

const QPixmap& Logo(qreal ratio) { return Cached({Element::Logo, {}, 0, false, ratio}, {100, 32}, PaintLogo); }

}  // namespace corvanda::art
