// The numeric styles: pips on grey, wood, marble and emerald, and Roman numerals.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>
#include <array>
#include <vector>

#include "ui/art/drawing.h"

namespace corvanda::art {
namespace {

// Paints the contents of five face styles on the 20 x 20 square, back to front. Four of them fill
// a background and end with DrawPips, and two of those put seeded random texture in between. The
// Roman style instead turns the value into a list of letters, measures the row and strokes it
// centred. The functions leave their last pen and brush on the painter, so the caller has to save
// and restore it.
constexpr QRectF kSquare(0, 0, 20, 20);
// Neighbouring grid places are 0.23 x 20 = 4.6 apart and a pip is 3.8 across, plus 0.475 for its
// outline, so pips that sit side by side just stay separate.
constexpr qreal kPipRadius = 1.9;

// Speckles and grain come from a generator seeded by style and value, so every run and every
// ratio draws the same face.
QRandomGenerator SeededFor(TileStyle style, int value) {
    // Values stay far below 1000, so no two pairs of style and value share a seed: a style
    // numbered 1 with value 4 gets 1005.
    return QRandomGenerator(static_cast<quint32>(1000 * static_cast<int>(style) + value + 1));
}

// generateDouble returns at least 0 and less than 1, so low can come out but high is the open end,
// apart from rounding.
qreal Uniform(QRandomGenerator& random, qreal low, qreal high) {
    return low + random.generateDouble() * (high - low);
}

// Object mode measures the gradient in fractions of the shape being filled, so one brush shades
// all pips of a face alike. The centre at 0.4, 0.4 puts the bright spot a little up and left of
// the middle.
QBrush PipBrush(QColor centre, QColor rim) {
    QRadialGradient gradient(QPointF(0.4, 0.4), 0.7);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, centre);
    gradient.setColorAt(1, rim);
    return gradient;
}

QBrush WhitePips() { return PipBrush(Qt::white, QColor(200, 205, 215)); }

void DrawGrain(QPainter& painter, QRandomGenerator& random) {
    painter.setBrush(Qt::NoBrush);
    // Ten wavy lines lie 2.1 apart, each shifted by up to 0.4. The four random values are taken in
    // a fixed order, and adding or moving a draw changes this line and all that follow.
    for (int line = 0; line < 10; ++line) {
        const qreal y = line * 2.1 + Uniform(random, -0.4, 0.4);
        const qreal amplitude = Uniform(random, 0.3, 0.9);
        const qreal frequency = Uniform(random, 0.25, 0.5);
        const qreal phase = Uniform(random, 0, 6.3);
        QPainterPath grain(QPointF(-1, y));
        // The line runs from x -1 to 21, so its ends lie outside the square and no cap shows at
        // the edge.
        for (int x = 0; x <= 21; ++x) grain.lineTo(QPointF(x, y + amplitude * qSin(frequency * x + phase)));
        const bool darkLine = line % 2 == 0;
        painter.setPen(QPen(darkLine ? QColor(70, 64, 8, 160) : QColor(205, 195, 95, 100), darkLine ? 0.7 : 0.5));
        painter.drawPath(grain);
    }
}

void DrawSpeckles(QPainter& painter, QRandomGenerator& random) {
    painter.setPen(Qt::NoPen);
    for (int speck = 0; speck < 70; ++speck) {
        const QPointF at(Uniform(random, 0, 20), Uniform(random, 0, 20));
        const qreal radius = Uniform(random, 0.25, 0.75);
        // bounded(3) gives 0, 1 or 2, so about two specks in three are light.
        const bool light = random.bounded(3) != 0;
        painter.setBrush(light ? QColor(160, 190, 250, 110) : QColor(5, 20, 70, 160));
        painter.drawEllipse(at, radius, radius);
    }
    painter.setBrush(Qt::NoBrush);
    for (int vein = 0; vein < 2; ++vein) {
        QPainterPath path(QPointF(Uniform(random, -2, 8), -1));
        // The four heights go from -1 through 4..9 and 11..16 to 21, so a vein crosses the whole
        // square downwards and never turns back up, while its sideways course is random.
        path.cubicTo(QPointF(Uniform(random, 0, 20), Uniform(random, 4, 9)),
                     QPointF(Uniform(random, 0, 20), Uniform(random, 11, 16)), QPointF(Uniform(random, 12, 22), 21));
        painter.setPen(QPen(QColor(210, 225, 255, 90), 0.6));
        painter.drawPath(path);
    }
}

// Roman numerals as strokes, so they are as sharp as the pips: I with serifs, V open at the top.
enum class Letter { I, V };

qreal LetterWidth(Letter letter) { return letter == Letter::I ? 2.6 : 6.0; }

void DrawLetter(QPainter& painter, Letter letter, qreal left) {
    constexpr qreal top = 5.0;
    constexpr qreal bottom = 15.0;
    if (letter == Letter::I) {
        const qreal mid = left + 1.3;
        painter.drawLine(QPointF(mid, top), QPointF(mid, bottom));
        painter.drawLine(QPointF(left, top), QPointF(left + 2.6, top));
        painter.drawLine(QPointF(left, bottom), QPointF(left + 2.6, bottom));
        return;
    }
    // The temporary array lives until the call has returned, so its data pointer stays valid. A
    // polyline is not closed, which keeps the V open at the top.
    painter.drawPolyline(std::array{QPointF(left + 0.6, top), QPointF(left + 3.0, bottom), QPointF(left + 5.4, top)}.data(), 3);
    painter.drawLine(QPointF(left, top), QPointF(left + 1.4, top));
    painter.drawLine(QPointF(left + 4.6, top), QPointF(left + 6.0, top));
}

// Zero has no numeral, so it gives an empty list and DrawRomanFace leaves a plain background.
std::vector<Letter> Numeral(int value) {
    switch (value) {
        case 1: return {Letter::I};
        case 2: return {Letter::I, Letter::I};
        case 3: return {Letter::I, Letter::I, Letter::I};
        case 4: return {Letter::I, Letter::V};
        case 5: return {Letter::V};
        case 6: return {Letter::V, Letter::I};
        default: return {};
    }
}

}  // namespace

void DrawClassicFace(QPainter& painter, int value) {
    QLinearGradient shade(0, 0, 0, 20);
    shade.setColorAt(0, QColor(142, 142, 142));
    shade.setColorAt(1, QColor(114, 114, 114));
    painter.fillRect(kSquare, shade);
    DrawPips(painter, kSquare, value, WhitePips(), kPipRadius);
}

void DrawWoodFace(QPainter& painter, int value) {
    painter.fillRect(kSquare, QColor(128, 118, 36));
    // A fresh generator per call restarts the sequence, so painting the face again at another
    // ratio does not continue from the previous one.
    QRandomGenerator random = SeededFor(TileStyle::Wood, value);
    DrawGrain(painter, random);
    DrawPips(painter, kSquare, value, PipBrush(QColor(255, 245, 120), QColor(230, 190, 0)), kPipRadius);
}

void DrawMarbleFace(QPainter& painter, int value) {
    QLinearGradient shade(0, 0, 20, 20);
    shade.setColorAt(0, QColor(50, 100, 200));
    shade.setColorAt(1, QColor(20, 60, 150));
    painter.fillRect(kSquare, shade);
    QRandomGenerator random = SeededFor(TileStyle::Marble, value);
    DrawSpeckles(painter, random);
    DrawPips(painter, kSquare, value, WhitePips(), kPipRadius);
}

void DrawRomanFace(QPainter& painter, int value) {
    painter.fillRect(kSquare, QColor(214, 214, 210));
    const std::vector<Letter> letters = Numeral(value);
    constexpr qreal gap = 1.0;
    qreal width = letters.empty() ? 0 : gap * static_cast<qreal>(letters.size() - 1);
    for (const Letter letter : letters) width += LetterWidth(letter);
    painter.setPen(QPen(QColor(200, 0, 0), 1.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    qreal left = 10 - width / 2;
    for (const Letter letter : letters) {
        DrawLetter(painter, letter, left);
        left += LetterWidth(letter) + gap;
    }
}

void DrawEmeraldFace(QPainter& painter, int value) {
    // The light sits up and left at (6, 5). The corner (20, 20) is about 20.5 away, beyond the
    // radius of 19, and gets the last colour.
    QRadialGradient shade(QPointF(6, 5), 19);
    shade.setColorAt(0, QColor(90, 215, 140));
    shade.setColorAt(0.55, QColor(20, 150, 80));
    shade.setColorAt(1, QColor(0, 80, 40));
    painter.fillRect(kSquare, shade);
    DrawPips(painter, kSquare, value, WhitePips(), kPipRadius);
}

}  // namespace corvanda::art
