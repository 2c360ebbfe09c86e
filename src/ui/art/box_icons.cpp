// The message boxes' icons, for a box drawn larger than the style's own pictures come: a question
// mark in a speech balloon and an exclamation mark in a warning triangle, on the classic
// dialogs' pattern, each over a grey shadow.

#include <QPainterPath>

#include "ui/art/art.h"
#include "ui/art/drawing.h"

namespace corvanda::art {
namespace {

// Both shapes leave room for their shadow, set off by 2: the balloon's tail ends at 29, its shadow
// at 31.
constexpr QSize kIconSize(32, 32);
const QColor kShadow(128, 128, 128);

QPainterPath Balloon() {
    QPainterPath body;
    body.addEllipse(QRectF(2.5, 1.5, 25, 21));
    QPainterPath tail;
    tail.moveTo(12, 20);
    tail.lineTo(19.5, 29);
    tail.lineTo(19, 20);
    tail.closeSubpath();
    // Uniting the two gives a single outline; drawn apart, the pen would leave a line where the
    // tail, which starts inside the ellipse, joins it.
    return body.united(tail).simplified();
}

void PaintQuestion(QPainter& painter) {
    const QPainterPath balloon = Balloon();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kShadow);
    painter.drawPath(balloon.translated(2, 2));
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(balloon);
    const QColor blue(0, 0, 255);
    QPainterPath hook;
    hook.moveTo(11.2, 8.5);
    // Qt counts angles anticlockwise from the right, so this starts near the left, at 170, and
    // sweeps clockwise over the top to -80, just right of the bottom. The line then brings the
    // stem back to the centre at 15.5.
    hook.arcTo(QRectF(11, 4, 9, 8), 170, -250);
    hook.lineTo(15.5, 15);
    painter.setPen(QPen(blue, 3, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(hook);
    painter.setPen(Qt::NoPen);
    painter.setBrush(blue);
    // The dot's top is at 16.5, which leaves a gap of 1.5 below the stem's flat end at 15.
    painter.drawEllipse(QPointF(15.5, 18.3), 1.8, 1.8);
}

void PaintExclamation(QPainter& painter) {
    QPainterPath triangle;
    triangle.moveTo(15, 1.5);
    triangle.lineTo(28.5, 27.5);
    triangle.lineTo(1.5, 27.5);
    triangle.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kShadow);
    painter.drawPath(triangle.translated(2, 2));
    painter.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(255, 255, 0));
    painter.drawPath(triangle);
    painter.setPen(QPen(Qt::black, 3.2, Qt::SolidLine, Qt::RoundCap));
    // Round caps add half the pen's width, so the bar reaches down to 20.1 and stays clear of the
    // dot, whose top is at 21.2.
    painter.drawLine(QPointF(15, 9.5), QPointF(15, 18.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(15, 23), 1.8, 1.8);
}

}  // namespace

// Painted on the first request at a ratio, then taken from the cache while that ratio is kept.
const QPixmap& QuestionIcon(qreal ratio) {
    return Cached({Element::QuestionIcon, {}, 0, false, ratio}, kIconSize, PaintQuestion);
}

const QPixmap& ExclamationIcon(qreal ratio) {
    return Cached({Element::ExclamationIcon, {}, 0, false, ratio}, kIconSize, PaintExclamation);
}

}  // namespace corvanda::art
