#pragma once
// The game's pictures, all drawn by code so that they stay sharp at any screen scale.
// Sizes are logical pixels; a pixmap is rendered at the device pixel ratio it is asked for.

#include <QIcon>
#include <QPixmap>
#include <cstddef>

#include "core/codes.h"

class QPainter;

namespace corvanda::art {

enum class OutlineHalf { Left, Right, Top, Bottom };

// One half-tile face, 20 x 20: value 0..6 of a style, level or turned a quarter turn
// anticlockwise. Cached per (style, value, turned, ratio): only what is asked for is drawn.
const QPixmap& Face(TileStyle style, int value, bool turned, qreal ratio);

// The back of a tile lying level, 40 x 20 (boneyard and the computer's hand).
const QPixmap& FaceDown(qreal ratio);

// One half of the dashed outline of a free place, 20 x 20.
const QPixmap& Outline(OutlineHalf half, qreal ratio);

// The hint marker, 46 x 26: green with a light green frame.
const QPixmap& HintMarker(qreal ratio);

// Starts drawing, on the thread pool, every picture the table may show at `ratio` with the faces
// of `style` (the faces level and turned, the outlines, the back, the hint marker), so that they
// are ready, or nearly, when the table is first painted; each is drawn once either way.
void DrawTableAhead(TileStyle style, qreal ratio);

// Drag icons, 32 x 32: the tile of number 0..27 (set order) standing upright, the drop sign
// (an arrow into a tray) and the no-drop sign (a prohibition sign over a tile).
const QPixmap& DragIcon(int tileIndex, qreal ratio);
const QPixmap& DropSign(qreal ratio);
const QPixmap& NoDropSign(qreal ratio);

// The notice window's speech balloon (145 x 51, tail at the lower left) and computer (32 x 32).
const QPixmap& SpeechBalloon(qreal ratio);
const QPixmap& ComputerPicture(qreal ratio);

// The result window's faces, 32 x 32.
const QPixmap& SmilingFace(qreal ratio);
const QPixmap& SadFace(qreal ratio);

// The message boxes' question and exclamation icons, 32 x 32, for a box at a scale the style's
// own pictures do not come in.
const QPixmap& QuestionIcon(qreal ratio);
const QPixmap& ExclamationIcon(qreal ratio);

// The program's icon picture (a row of grey tiles with black pips falling against each other),
// square of the given size, and the About box's logo, 100 x 32.
QPixmap ProgramIcon(int size, qreal ratio);
// The same as an icon whose sizes are drawn only when asked for.
QIcon ProgramIconSet();
// Paints the program's icon into a size x size square of any paint device (an image, an SVG).
void PaintProgramIcon(QPainter& painter, int size);
const QPixmap& Logo(qreal ratio);

// How many pictures have been drawn at the moment they were first asked for, rather than ahead:
// the table's first frame, at the size the window starts at, should add none.
std::size_t PicturesDrawnOnDemand();

// How many pictures are kept drawn. Only those of the last few ratios asked for are kept, so a
// window resized through a hundred sizes does not keep a hundred sets.
std::size_t KeptPictures();

}  // namespace corvanda::art
