// Writes the program's icon into a freedesktop icon theme tree, the usual PNG sizes and a scalable
// SVG, for installing: make_icons <folder>  (creates <folder>/hicolor/...)

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "ui/art/art.h"

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr int kSvgSize = 256;
constexpr char kName[] = "corvanda";

bool WritePng(const QDir& root, int size) {
    const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
    if (!root.mkpath(folder)) return false;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    corvanda::art::PaintProgramIcon(painter, size);
    painter.end();
    return image.save(root.filePath(folder + "/" + kName + ".png"));
}

bool WriteSvg(const QDir& root) {
    const QString folder = QStringLiteral("hicolor/scalable/apps");
    if (!root.mkpath(folder)) return false;
    QSvgGenerator svg;
    svg.setFileName(root.filePath(folder + "/" + kName + ".svg"));
    svg.setSize({kSvgSize, kSvgSize});
    svg.setViewBox(QRect(0, 0, kSvgSize, kSvgSize));
    svg.setTitle(QStringLiteral("Corvanda"));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    corvanda::art::PaintProgramIcon(painter, kSvgSize);
    return painter.end();
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs a GUI application but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons <folder>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    bool ok = WriteSvg(root);
    for (const int size : kSizes) ok = WritePng(root, size) && ok;
    if (!ok) std::fprintf(stderr, "make_icons: could not write the icons into %s\n", argv[1]);
    return ok ? 0 : 1;
}
