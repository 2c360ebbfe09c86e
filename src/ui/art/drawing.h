#pragma once
// What the picture files of art share: the pixmap cache and the drawing helpers that more than one
// picture uses. Every drawing works in logical pixels; the painter has already been scaled.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <functional>
#include <vector>

#include "core/codes.h"

namespace corvanda::art {

enum class Element {
    Face, FaceDown, Outline, HintMarker, DragIcon, DropSign, NoDropSign,
    SpeechBalloon, Computer, SmilingFace, SadFace, ProgramIcon, Logo, QuestionIcon, ExclamationIcon
};

// One cached picture: which element, and for the element's variants style, value and turned.
struct PictureKey {
    Element element;
    TileStyle style = TileStyle::Classic;
    int value = 0;
    bool turned = false;
    qreal ratio = 1.0;
};

using Painting = std::function<void(QPainter&)>;

// A transparent pixmap of the logical size, rendered at the ratio, with an antialiased painter;
// the same as an image, which any thread may render.
QPixmap Render(QSize logical, qreal ratio, const Painting& paint);
QImage RenderImage(QSize logical, qreal ratio, const Painting& paint);

// The pixmap of key, rendered on the first request only (or taken from its drawing ahead).
const QPixmap& Cached(const PictureKey& key, QSize logical, const Painting& paint);

// One picture as Cached draws it. Its painting may run on another thread (DrawAhead), so it
// draws from the values it holds alone.
struct Recipe {
    PictureKey key;
    QSize logical;
    Painting paint;
};

// Starts rendering the pictures not yet drawn on the thread pool, a few threads sharing them;
// Cached then takes each from there: it draws one itself that no thread has begun, and waits for one
// being drawn.
void DrawAhead(const std::vector<Recipe>& recipes);

// The recipe of a half-tile face (faces.cpp).
Recipe FaceRecipe(TileStyle style, int value, bool turned, qreal ratio);

// Light edges top and left, a dark shadow right and bottom, over whatever the rectangle shows.
void DrawBevel(QPainter& painter, const QRectF& rect);

// The pips of value 0..6 as on one half of a domino, laid out in the square.
void DrawPips(QPainter& painter, const QRectF& square, int value, const QBrush& brush, qreal radius);

// An upright ivory tile with black pips, low half on top.
void DrawUprightTile(QPainter& painter, const QRectF& rect, int low, int high);

enum class Mood { Plain, Surprised, Neutral, Sad, Angry, Smiling, Laughing };

// A yellow face filling the disc's bounding square.
void DrawSmiley(QPainter& painter, const QRectF& disc, Mood mood);

// The content of a face (background and figure) for one value, on the 20 x 20 square.
using FaceContent = void (*)(QPainter& painter, int value);
void DrawClassicFace(QPainter& painter, int value);
void DrawWoodFace(QPainter& painter, int value);
void DrawMarbleFace(QPainter& painter, int value);
void DrawRomanFace(QPainter& painter, int value);
void DrawEmeraldFace(QPainter& painter, int value);
void DrawColoursFace(QPainter& painter, int value);
void DrawFlagFace(QPainter& painter, int value);
void DrawGeometryFace(QPainter& painter, int value);
void DrawTrafficFace(QPainter& painter, int value);
void DrawSmileyFace(QPainter& painter, int value);

}  // namespace corvanda::art
