// Three of the picture styles: nested colour squares, flags and geometric shapes.

#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <array>
#include <vector>

#include "ui/art/drawing.h"

namespace corvanda::art {
namespace {

// Paints three face styles on the 20 x 20 square, each choosing its figure by value. The colour
// style takes a list of colours and a lean from NestingOf and fills ever smaller squares over one
// another. The flag style paints sky, ground and pole and leaves the cloth to DrawFlag, which
// works within the rectangle it is given. The geometry style draws a single red shape, partly with
// RegularPolygon. Later fills cover earlier ones, so the order of drawing matters throughout.
constexpr QRectF kSquare(0, 0, 20, 20);

const QColor kRed(220, 30, 30);
const QColor kGreen(20, 160, 40);
const QColor kBlue(30, 70, 210);
const QColor kYellow(250, 215, 0);

// Each value: the colours from the outside in, and where the nest leans (-1 top left, 0 centred,
// 1 bottom right).
struct Nesting {
    std::vector<QColor> colours;
    int lean;
};

// The default stands for value 6, the one nest that leans to the bottom right; FaceRecipe has
// already limited the value to 0..6.
Nesting NestingOf(int value) {
    switch (value) {
        case 0: return {{kRed, kGreen, kBlue, kYellow}, 0};
        case 1: return {{kGreen, kBlue, kYellow, kRed}, 0};
        case 2: return {{kBlue, kYellow, kRed, kGreen}, 0};
        case 3: return {{kYellow, kRed, kGreen, kBlue}, 0};
        case 4: return {{kRed, kYellow}, 0};
        case 5: return {{kGreen, kRed, kYellow, kBlue}, -1};
        default: return {{kBlue, kGreen, kRed, kYellow}, 1};
    }
}

void DrawFlag(QPainter& painter, int value, const QRectF& flag) {
    // Fills stripes one after another, with at as the fraction of the flag already covered. The
    // shares should add up to 1, and both lists need the same length because one index reads both.
    // Vertical stripes stand side by side, the others lie on top of each other.
    const auto bands = [&](bool vertical, const std::vector<QColor>& colours, const std::vector<qreal>& shares) {
        qreal at = 0;
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const qreal share = shares[i];
            painter.fillRect(vertical ? QRectF(flag.left() + at * flag.width(), flag.top(), share * flag.width(), flag.height())
                                      : QRectF(flag.left(), flag.top() + at * flag.height(), flag.width(), share * flag.height()),
                             colours[i]);
            at += share;
        }
    };
    const qreal third = 1.0 / 3;
    const QPointF mid = flag.center();
    switch (value) {
        case 0:  // Japan
            painter.fillRect(flag, Qt::white);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(200, 16, 46));
            painter.drawEllipse(mid, 2.2, 2.2);
            break;
        case 1: bands(true, {QColor(0, 50, 160), Qt::white, QColor(235, 40, 55)}, {third, third, third}); break;
        case 2: bands(false, {Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}, {third, third, third}); break;
        case 3: bands(true, {QColor(0, 146, 70), Qt::white, QColor(206, 43, 55)}, {third, third, third}); break;
        // The middle band is twice as high as the outer ones: on a cloth 7.4 high they measure
        // 1.85, 3.7 and 1.85.
        case 4: bands(false, {QColor(200, 16, 30), QColor(255, 196, 0), QColor(200, 16, 30)}, {0.25, 0.5, 0.25}); break;
        case 5:  // Sweden
            painter.fillRect(flag, QColor(0, 95, 170));
            // The upright bar is placed from the left edge, not the centre, so on a cloth 11 wide
            // it covers 3 to 4.8 and the cross sits towards the pole.
            painter.fillRect(QRectF(flag.left() + 3, flag.top(), 1.8, flag.height()), QColor(254, 204, 0));
            painter.fillRect(QRectF(flag.left(), mid.y() - 0.9, flag.width(), 1.8), QColor(254, 204, 0));
            break;
        default:  // Switzerland
            painter.fillRect(flag, QColor(218, 20, 30));
            painter.fillRect(QRectF(mid.x() - 0.8, mid.y() - 2.6, 1.6, 5.2), Qt::white);
            painter.fillRect(QRectF(mid.x() - 2.6, mid.y() - 0.8, 5.2, 1.6), Qt::white);
            break;
    }
    // The thin border comes last so that no band covers it. The brush must be cleared first,
    // because drawRect would otherwise fill the flag with the colour left by the disc or by the
    // knob of the pole.
    painter.setPen(QPen(QColor(40, 40, 40, 160), 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(flag);
}

// Corners lie on a circle around (10, 10). As y grows downwards, angle 0 points right and the
// corners follow clockwise: four corners from 0 degrees with radius 7 give (17, 10), (10, 17), (3,
// 10) and (10, 3), a square on its point.
QPolygonF RegularPolygon(int corners, qreal radius, qreal startDegrees) {
    QPolygonF polygon;
    for (int i = 0; i < corners; ++i) {
        const qreal angle = qDegreesToRadians(startDegrees + 360.0 * i / corners);
        polygon << QPointF(10 + radius * qCos(angle), 10 + radius * qSin(angle));
    }
    return polygon;
}

}  // namespace

void DrawColoursFace(QPainter& painter, int value) {
    const Nesting nesting = NestingOf(value);
    const qreal step = nesting.colours.size() == 2 ? 5.0 : 2.6;
    for (std::size_t level = 0; level < nesting.colours.size(); ++level) {
        // Each square is inset from its parent; a leaning nest keeps a thin edge on one side.
        const qreal inset = level == 0 ? 0 : 2 + step * static_cast<qreal>(level - 1);
        // The shift moves a square by 0.55 of its inset, less than the inset itself, so it stays
        // inside the one before. With four colours the innermost inset is 2 + 2 x 2.6 = 7.2;
        // leaning -1 it shifts by -3.96 and spans 3.24 to 8.84.
        const qreal shift = nesting.lean * inset * 0.55;
        // Adding the same shift to all four edges moves the square without changing its size.
        const QRectF square = kSquare.adjusted(inset + shift, inset + shift, -inset + shift, -inset + shift);
        painter.fillRect(square, nesting.colours[level]);
    }
}

void DrawFlagFace(QPainter& painter, int value) {
    painter.fillRect(kSquare, QColor(175, 215, 245));
    painter.fillRect(QRectF(0, 16, 20, 4), QColor(90, 170, 70));
    painter.setPen(QPen(QColor(90, 60, 30), 1.1, Qt::SolidLine, Qt::RoundCap));
    // The pole ends at y 17, one unit into the ground that begins at 16. Its right edge is at
    // 5.05, just short of the cloth, which starts at 5.2.
    painter.drawLine(QPointF(4.5, 4), QPointF(4.5, 17));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(210, 170, 40));
    painter.drawEllipse(QPointF(4.5, 3.6), 0.9, 0.9);
    DrawFlag(painter, value, QRectF(5.2, 4.5, 11, 7.4));
}

void DrawGeometryFace(QPainter& painter, int value) {
    painter.fillRect(kSquare, QColor(250, 250, 250));
    const QColor red(215, 20, 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(red);
    switch (value) {
        case 0: painter.drawRect(QRectF(4, 4, 12, 12)); break;
        case 1: painter.drawRect(QRectF(3.5, 8, 13, 4)); break;
        case 2: painter.drawPolygon(RegularPolygon(4, 7, 0)); break;
        case 3: painter.drawPolygon(QPolygonF({QPointF(10, 3.5), QPointF(16.8, 15.5), QPointF(3.2, 15.5)})); break;
        // The pen is centred on the 10 x 10 rectangle, so the frame reaches from 4 to 16 outside,
        // the extent of the solid square of value 0, and leaves an opening of 8 x 8.
        case 4:
            painter.setPen(QPen(red, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(5, 5, 10, 10));
            break;
        // Starting at 22.5 degrees puts flat sides at the top, bottom, left and right.
        case 5: painter.drawPolygon(RegularPolygon(8, 7, 22.5)); break;
        // Value 6 draws no shape and stays a blank background.
        default: break;
    }
}

}  // namespace corvanda::art
