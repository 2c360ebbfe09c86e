// The pictures of the notice and result windows: speech balloon, computer, and the yellow faces.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "ui/art/art.h"
#include "ui/art/drawing.h"

namespace corvanda::art {
namespace {

// Paints the pictures that windows show beside their text and hands them to Cached under one
// element each. The balloon and the computer are drawn straight in logical pixels of their own
// picture. The yellow faces go through DrawSmiley, which scales a 16-unit drawing to any disc and
// then adds eyes and mouth for the mood. DrawEyes and DrawMouth rely on the scale and pen that
// DrawSmiley has set.
constexpr QSize kPictureSize(32, 32);

// Body and tail are merged into one outline, as drawing them separately would leave a black line
// where the tail enters the body. The tail's base, at y 36 and 39, lies inside the body, which
// ends at 40.5, so the two do overlap.
void PaintSpeechBalloon(QPainter& painter) {
    QPainterPath body;
    body.addRoundedRect(QRectF(0.5, 0.5, 144, 40), 14, 14);
    QPainterPath tail;
    tail.moveTo(14, 36);
    tail.lineTo(1.5, 50);
    tail.lineTo(32, 39);
    tail.closeSubpath();
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(body.united(tail).simplified());
}

// The half-unit positions put the one-unit pen exactly on whole pixels at ratio 1: the case's left
// edge at 4.5 covers 4 to 5.
void PaintMonitor(QPainter& painter) {
    const QColor beige(226, 220, 198);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(beige);
    painter.drawRect(QRectF(13.5, 20.5, 5, 3));
    painter.drawRoundedRect(QRectF(4.5, 1.5, 23, 19), 2, 2);
    QLinearGradient screen(0, 4, 0, 17);
    screen.setColorAt(0, QColor(40, 90, 190));
    screen.setColorAt(1, QColor(10, 30, 100));
    painter.setBrush(screen);
    painter.drawRect(QRectF(7.5, 4.5, 17, 12));
    painter.setPen(QPen(QColor(140, 255, 140), 1));
    painter.drawLine(QPointF(9.5, 8), QPointF(11, 9.5));
    painter.drawLine(QPointF(11, 9.5), QPointF(9.5, 11));
    painter.drawLine(QPointF(12.5, 11.5), QPointF(15.5, 11.5));
    painter.fillRect(QRectF(19, 18, 3, 1), QColor(0, 170, 0));
}

void PaintKeyboard(QPainter& painter) {
    QPainterPath board;
    board.moveTo(4, 24.5);
    board.lineTo(28, 24.5);
    board.lineTo(31, 30.5);
    board.lineTo(1, 30.5);
    board.closeSubpath();
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(QColor(226, 220, 198));
    painter.drawPath(board);
    painter.setPen(QPen(QColor(120, 115, 100), 0.8));
    // Both rows have nine keys: 6 to 26 in steps of 2.5, and 5 to 25, since the next step, 27.5,
    // is past the limit. The default square cap lengthens a stroke of 0.8 by 0.4 at both ends.
    for (qreal x = 6; x <= 26; x += 2.5) painter.drawLine(QPointF(x, 26.3), QPointF(x + 0.8, 26.3));
    for (qreal x = 5; x <= 27; x += 2.5) painter.drawLine(QPointF(x, 28.3), QPointF(x + 0.8, 28.3));
}

void PaintFace(QPainter& painter, Mood mood) { DrawSmiley(painter, QRectF(1, 1, 30, 30), mood); }

// Features on a 16-unit square, scaled to the disc.
void DrawEyes(QPainter& painter, Mood mood) {
    // Plain has neither eyes nor mouth and remains a bare disc.
    if (mood == Mood::Plain) return;
    painter.setBrush(QColor(50, 30, 0));
    if (mood == Mood::Laughing) {
        painter.setBrush(Qt::NoBrush);
        // Arc angles count in sixteenths of a degree, anticlockwise from the right. From 0 over
        // 180 degrees is the upper half, which makes a closed, laughing eye.
        painter.drawArc(QRectF(3.8, 4.8, 3, 3), 0, 180 * 16);
        painter.drawArc(QRectF(9.2, 4.8, 3, 3), 0, 180 * 16);
        return;
    }
    const qreal high = mood == Mood::Surprised ? 1.4 : 1.0;
    painter.drawEllipse(QPointF(5.5, 6.2), 0.95, high);
    painter.drawEllipse(QPointF(10.5, 6.2), 0.95, high);
    if (mood == Mood::Angry) {
        // The brows fall towards the middle, from y 3.6 at the outer ends to 4.9 at the inner
        // ones.
        painter.drawLine(QPointF(3.6, 3.6), QPointF(7.0, 4.9));
        painter.drawLine(QPointF(12.4, 3.6), QPointF(9.0, 4.9));
    }
}

void DrawMouth(QPainter& painter, Mood mood) {
    // DrawEyes leaves a dark brush behind, which would fill the open mouth of the surprised face.
    painter.setBrush(Qt::NoBrush);
    switch (mood) {
        case Mood::Surprised: painter.drawEllipse(QPointF(8, 11), 1.6, 2.0); break;
        case Mood::Neutral: painter.drawLine(QPointF(5, 11), QPointF(11, 11)); break;
        // From 20 to 160 degrees is the top of the ellipse, so the corners of the mouth hang down.
        // The smile below uses 200 to 340 degrees, the bottom part, and curves up at its ends.
        case Mood::Sad: painter.drawArc(QRectF(4.5, 10.2, 7, 5), 20 * 16, 140 * 16); break;
        case Mood::Angry: painter.drawArc(QRectF(5, 10.6, 6, 3.5), 10 * 16, 160 * 16); break;
        case Mood::Smiling: painter.drawArc(QRectF(4, 5.5, 8, 7), 200 * 16, 140 * 16); break;
        case Mood::Laughing: {
            QPainterPath mouth(QPointF(4, 9));
            mouth.lineTo(12, 9);
            // Starts at the right end of the line, (12, 9), and the negative sweep runs clockwise
            // through (8, 13) back to (4, 9), closing a half disc.
            mouth.arcTo(QRectF(4, 5, 8, 8), 0, -180);
            painter.setBrush(QColor(120, 20, 20));
            painter.drawPath(mouth);
            break;
        }
        case Mood::Plain: break;
    }
}

}  // namespace

void DrawSmiley(QPainter& painter, const QRectF& disc, Mood mood) {
    painter.save();
    painter.translate(disc.topLeft());
    // Pen widths scale along with the shapes: a disc of 30 gives 30 / 16 = 1.875, so the 0.7 rim
    // becomes about 1.3 wide. The move to the corner comes before the scale, so it is not scaled
    // itself.
    painter.scale(disc.width() / 16, disc.height() / 16);
    QRadialGradient shade(QPointF(6, 5), 11);
    shade.setColorAt(0, QColor(255, 245, 120));
    shade.setColorAt(1, QColor(245, 200, 0));
    painter.setPen(QPen(QColor(130, 70, 0), 0.7));
    painter.setBrush(shade);
    painter.drawEllipse(QRectF(0.4, 0.4, 15.2, 15.2));
    painter.setPen(QPen(QColor(50, 30, 0), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    DrawEyes(painter, mood);
    DrawMouth(painter, mood);
    painter.restore();
}

const QPixmap& SpeechBalloon(qreal ratio) {
    // The size is tied to the coordinates in PaintSpeechBalloon, whose body with its outline spans
    // exactly 0 to 145.
    return Cached({Element::SpeechBalloon, {}, 0, false, ratio}, {145, 51}, PaintSpeechBalloon);
}

const QPixmap& ComputerPicture(qreal ratio) {
    return Cached({Element::Computer, {}, 0, false, ratio}, kPictureSize, [](QPainter& painter) {
        PaintMonitor(painter);
        PaintKeyboard(painter);
    });
}

const QPixmap& SmilingFace(qreal ratio) {
    // The key does not hold the mood, so a further mood needs an element of its own or it would
    // get this cached picture.
    return Cached({Element::SmilingFace, {}, 0, false, ratio}, kPictureSize,
                  [](QPainter& painter) { PaintFace(painter, Mood::Smiling); });
}

const QPixmap& SadFace(qreal ratio) {
    return Cached({Element::SadFace, {}, 0, false, ratio}, kPictureSize,
                  [](QPainter& painter) { PaintFace(painter, Mood::Sad); });
}

}  // namespace corvanda::art
