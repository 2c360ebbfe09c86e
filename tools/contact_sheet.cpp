// Writes every face of every style, level and turned, at ratio 1 and 2, and the other pictures,
// enlarged into one PNG for review: contact_sheet [file.png]

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "core/texts.h"
#include "ui/art/art.h"

namespace {

namespace art = corvanda::art;

constexpr int kCell = 60;   // every face is shown 60 pixels wide: ratio 1 at 3x, ratio 2 at 1.5x
constexpr int kGap = 4;
constexpr int kNameWidth = 110;

// Finds the name by arithmetic: the style's number is added to Text::Style0. The style names must
// therefore stay consecutive in Text, in the order of TileStyle, or rows get the wrong labels.
QString StyleName(corvanda::TileStyle style) {
    const auto id = static_cast<corvanda::Text>(static_cast<int>(corvanda::Text::Style0) + static_cast<int>(style));
    const std::string_view name = corvanda::Tr(id, corvanda::Language::Spanish);
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// Pixels enlarged without smoothing, so the reviewer sees exactly what was rendered.
void Enlarged(QPainter& painter, QPoint at, const QPixmap& pixmap, int scale) {
    QImage image = pixmap.toImage();
    // With its own ratio kept, a ratio 2 picture would be drawn at half size. At 1 it covers its
    // pixel size times the scale, which is the width PicturesRow reckons with.
    image.setDevicePixelRatio(1);
    painter.drawImage(at, image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// Draws four groups of seven faces from left to right: upright then turned at ratio 1, then the
// same at ratio 2.
void StyleRow(QPainter& painter, corvanda::TileStyle style, int top) {
    painter.setPen(Qt::black);
    painter.drawText(QRect(4, top, kNameWidth - 8, kCell), Qt::AlignVCenter, StyleName(style));
    int left = kNameWidth;
    for (const qreal ratio : {1.0, 2.0}) {
        for (const bool turned : {false, true}) {
            for (int value = 0; value <= 6; ++value) {
                const QPixmap& face = art::Face(style, value, turned, ratio);
                // The target rectangle fixes the size, so faces of both ratios fill the same cell
                // whatever their pixel count.
                painter.drawImage(QRect(left, top, kCell, kCell), face.toImage());
                left += kCell + kGap;
            }
            // The four group gaps and 28 cells add up to the sheet's width: 110 + 28 * 64 + 4 * 12
            // = 1950.
            left += 3 * kGap;
        }
    }
}

// Lays the pictures out left to right, wrapping at the sheet's width; returns the next free top.
int PicturesRow(QPainter& painter, int top, const std::vector<QPixmap>& pictures, int scale) {
    int left = 4;
    int height = 0;
    for (const QPixmap& picture : pictures) {
        // The check comes before drawing, so a picture that would cross the right edge starts a
        // new line. One wider than the sheet is still drawn, from the left margin, and clipped.
        if (left + picture.width() * scale > painter.device()->width()) {
            top += height + 3 * kGap;
            left = 4;
            height = 0;
        }
        Enlarged(painter, QPoint(left, top), picture, scale);
        left += picture.width() * scale + 3 * kGap;
        // The tallest picture so far decides how far down the next line starts.
        height = std::max(height, picture.height() * scale);
    }
    return top + height + 3 * kGap;
}

std::vector<QPixmap> BoardPictures(qreal ratio) {
    return {art::FaceDown(ratio), art::Outline(art::OutlineHalf::Left, ratio), art::Outline(art::OutlineHalf::Right, ratio),
            art::Outline(art::OutlineHalf::Top, ratio), art::Outline(art::OutlineHalf::Bottom, ratio),
            art::HintMarker(ratio), art::DropSign(ratio), art::NoDropSign(ratio), art::ComputerPicture(ratio),
            art::SmilingFace(ratio), art::SadFace(ratio), art::SpeechBalloon(ratio), art::Logo(ratio)};
}

std::vector<QPixmap> DragIcons(qreal ratio) {
    std::vector<QPixmap> icons;
    for (int tile = 0; tile < 28; ++tile) icons.push_back(art::DragIcon(tile, ratio));
    return icons;
}

QImage Sheet() {
    constexpr int kRowHeight = kCell + kGap;
    // The width must match what StyleRow draws. The height is fixed, 640 for ten style rows plus
    // 1500 for the pictures; whatever lands below it is clipped, so raise it when adding rows.
    QImage sheet(kNameWidth + 28 * (kCell + kGap) + 12 * kGap, 10 * kRowHeight + 1500, QImage::Format_RGB32);
    sheet.fill(QColor(0, 192, 0));  // the table's green, so transparency shows as it will in play
    QPainter painter(&sheet);
    for (const corvanda::TileStyle style : corvanda::kTileStyles)
        StyleRow(painter, style, kGap + static_cast<int>(style) * kRowHeight);
    // Starts below the ten style rows, at 640 + 12 = 652. Each block of pictures then begins at
    // the top returned by the one before.
    int top = 10 * kRowHeight + 3 * kGap;
    top = PicturesRow(painter, top, BoardPictures(1.0), 3);
    top = PicturesRow(painter, top, BoardPictures(2.0), 2);
    top = PicturesRow(painter, top, DragIcons(1.0), 2);
    top = PicturesRow(painter, top, DragIcons(2.0), 1);
    top = PicturesRow(painter, top, DragIcons(1.0), 1);
    top = PicturesRow(painter, top, BoardPictures(1.0), 1);
    std::vector<QPixmap> icons;
    for (const int size : {16, 32, 48}) icons.push_back(art::ProgramIcon(size, 1.0));
    top = PicturesRow(painter, top, icons, 4);
    // Added after the enlarged row is drawn, so the largest icon appears at its own size only.
    icons.push_back(art::ProgramIcon(256, 1.0));
    PicturesRow(painter, top, icons, 1);
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    std::string file = "contact-sheet.png";
    const corvanda::command_line::Program commandLine{
        "contact_sheet",
        "Writes every face of every style, level and turned, at ratio 1 and 2, and the other\n"
        "pictures, enlarged into one PNG for review.",
        {},
        {{"file.png", "the picture written (default contact-sheet.png)", false, corvanda::command_line::Text(file)}}};
    // Runs before the QApplication exists, so a command line that ends the program here needs no
    // display.
    if (const auto end = corvanda::command_line::Read(commandLine, argc, argv)) return *end;
    QApplication app(argc, argv);
    // No format is given to save, so Qt picks it from the file name's suffix; an unknown suffix
    // fails and gives status 1.
    return Sheet().save(QString::fromLocal8Bit(file.c_str())) ? 0 : 1;
}
