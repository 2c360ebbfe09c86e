// Two of the picture styles: road signs on teal and yellow faces on orange.

#include <QFont>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include "ui/art/drawing.h"

namespace corvanda::art {
namespace {

// Paints two face styles on the 20 x 20 square. The traffic style fills the background and passes
// the value to one of seven sign functions, which build their sign from polygons, ellipses and,
// for two of them, lettering from DrawCenteredText. The smiley style turns the value into a Mood
// and leaves the rest to DrawSmiley. The sign functions set their own pens and brushes and do not
// restore them, so the caller has to.
constexpr QRectF kSquare(0, 0, 20, 20);
const QColor kSignRed(215, 20, 25);

// The radius reaches to the corners; the first corner at 22.5 degrees makes the top and bottom
// flat. With radius 7.8 the flat sides are about 7.2 from the centre.
QPolygonF Octagon(qreal radius) {
    QPolygonF polygon;
    for (int i = 0; i < 8; ++i) {
        const qreal angle = qDegreesToRadians(22.5 + 45.0 * i);
        polygon << QPointF(10 + radius * qCos(angle), 10 + radius * qSin(angle));
    }
    return polygon;
}

void DrawCenteredText(QPainter& painter, const QString& text, qreal pixels, QColor colour) {
    QFont font;
    font.setFamilies({"DejaVu Sans", "Arial", "Liberation Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // Pixel sizes are whole numbers, so the factor of four also allows quarter steps: 4.2 becomes
    // 16.8, rounds to 17 and ends up as 4.25.
    font.setPixelSize(qRound(pixels * 4));
    // Laid out at four times the size and scaled down, so the glyphs are outlines, not hinted
    // bitmaps, and look the same at every ratio.
    QPainterPath path;
    path.addText(0, 0, font, text);
    // The bounds of the outline itself are used, not the font's line height, so the visible
    // letters are centred whatever font is found.
    const QRectF bounds = path.boundingRect();
    painter.save();
    painter.translate(10, 10);
    painter.scale(0.25, 0.25);
    // Acts on the path first: its centre goes to the origin, then it shrinks to a quarter, then it
    // moves to (10, 10). In another order the text would land off centre.
    painter.translate(-bounds.center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(path);
    painter.restore();
}

void DrawCone(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 120, 0));
    painter.drawPolygon(QPolygonF({QPointF(9, 3), QPointF(11, 3), QPointF(14.5, 15), QPointF(5.5, 15)}));
    painter.setBrush(Qt::white);
    // The white bands widen downwards with the cone and keep just inside its slanting sides, so
    // their corners must move along if the cone's shape changes.
    painter.drawPolygon(QPolygonF({QPointF(8.1, 6.2), QPointF(11.9, 6.2), QPointF(12.4, 8), QPointF(7.6, 8)}));
    painter.drawPolygon(QPolygonF({QPointF(7.2, 9.6), QPointF(12.8, 9.6), QPointF(13.3, 11.4), QPointF(6.7, 11.4)}));
    painter.setBrush(QColor(40, 40, 40));
    painter.drawRect(QRectF(4, 15, 12, 1.8));
}

void DrawStop(QPainter& painter) {
    painter.setPen(QPen(Qt::white, 0.9));
    painter.setBrush(kSignRed);
    painter.drawPolygon(Octagon(7.8));
    DrawCenteredText(painter, QStringLiteral("STOP"), 4.2, Qt::white);
}

void DrawTrafficLights(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(25, 25, 25));
    painter.drawRoundedRect(QRectF(6.5, 2.5, 7, 15.5), 1.5, 1.5);
    painter.setBrush(QColor(255, 40, 30));
    painter.drawEllipse(QPointF(10, 5.4), 1.8, 1.8);
    painter.setBrush(QColor(255, 190, 0));
    painter.drawEllipse(QPointF(10, 10.2), 1.8, 1.8);
    painter.setBrush(QColor(40, 220, 60));
    painter.drawEllipse(QPointF(10, 15), 1.8, 1.8);
}

void DrawWarning(QPainter& painter) {
    painter.setPen(QPen(kSignRed, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({QPointF(10, 3), QPointF(17.2, 16), QPointF(2.8, 16)}));
    // A flat cap ends the bar exactly at 11.6. The dot begins at 13.6 - 0.8 = 12.8, which leaves a
    // gap of 1.2.
    painter.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(10, 7.3), QPointF(10, 11.6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(10, 13.6), 0.8, 0.8);
}

void DrawSpeedLimit(QPainter& painter) {
    // The ring's pen is centred on radius 7.2, so the red runs from 6.3 to 8.1 and the number has
    // to fit within 6.3 of the centre.
    painter.setPen(QPen(kSignRed, 1.8));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(10, 10), 7.2, 7.2);
    DrawCenteredText(painter, QStringLiteral("50"), 6.5, Qt::black);
}

// Uses the pen and brush the caller has set. Pointing up, the head spans y 5.5 to 9 and the shaft
// 9 to 14.5; pointing down, base and tail swap order, hence the minimum and the absolute
// difference, and the shaft runs from 5.5 to 11.
void DrawArrow(QPainter& painter, qreal x, bool up) {
    const qreal tip = up ? 5.5 : 14.5;
    const qreal base = up ? 9 : 11;
    const qreal tail = up ? 14.5 : 5.5;
    painter.drawPolygon(QPolygonF({QPointF(x, tip), QPointF(x + 2.2, base), QPointF(x - 2.2, base)}));
    painter.drawRect(QRectF(x - 0.75, qMin(base, tail), 1.5, qAbs(tail - base)));
}

void DrawTwoWay(QPainter& painter) {
    painter.setPen(QPen(Qt::white, 0.9));
    painter.setBrush(QColor(20, 80, 190));
    painter.drawRoundedRect(QRectF(3.5, 3.5, 13, 13), 1.5, 1.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    DrawArrow(painter, 7.3, true);
    DrawArrow(painter, 12.7, false);
}

void DrawNoEntry(QPainter& painter) {
    painter.setPen(QPen(Qt::white, 0.8));
    painter.setBrush(kSignRed);
    painter.drawEllipse(QPointF(10, 10), 7.5, 7.5);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(5, 8.6, 10, 2.8), Qt::white);
}

}  // namespace

void DrawTrafficFace(QPainter& painter, int value) {
    painter.fillRect(kSquare, QColor(0, 128, 128));
    switch (value) {
        case 0: DrawCone(painter); break;
        case 1: DrawStop(painter); break;
        case 2: DrawTrafficLights(painter); break;
        case 3: DrawWarning(painter); break;
        case 4: DrawSpeedLimit(painter); break;
        case 5: DrawTwoWay(painter); break;
        // Stands for value 6, as FaceRecipe limits the value to 0..6.
        default: DrawNoEntry(painter); break;
    }
}

void DrawSmileyFace(QPainter& painter, int value) {
    painter.fillRect(kSquare, QColor(255, 130, 0));
    // The cast relies on the order of Mood: 0 is Plain, 1 Surprised and 6 Laughing. Reordering
    // that enum would change which face a tile value shows, and a value outside 0..6 would match
    // no mood.
    DrawSmiley(painter, QRectF(2.5, 2.5, 15, 15), static_cast<Mood>(value));
}

}  // namespace corvanda::art
