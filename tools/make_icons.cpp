// Writes the program's icon into a freedesktop icon theme tree, the usual PNG sizes and a scalable
// SVG, for installing: make_icons <folder>  (creates <folder>/hicolor/...)

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>
#include <string>

#include "command_line.h"
#include "ui/art/art.h"

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr int kSvgSize = 256;
constexpr char kName[] = "corvanda";

bool WritePng(const QDir& root, int size) {
    // Both %1 marks take the same number, so size 48 gives hicolor/48x48/apps.
    const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
    // mkpath also makes the missing parents and succeeds when the folder is already there, so the
    // tool can be run again over the same tree.
    if (!root.mkpath(folder)) return false;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so without this fill the unpainted parts would show
    // garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The icon is painted anew at this size, not scaled down from a larger picture.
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
    // The view box equals the size, so one painter unit is one SVG unit and the icon fills the
    // picture.
    svg.setViewBox(QRect(0, 0, kSvgSize, kSvgSize));
    svg.setTitle(QStringLiteral("Corvanda"));
    QPainter painter;
    // Beginning opens the output file, so a path that cannot be written is noticed here.
    if (!painter.begin(&svg)) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    corvanda::art::PaintProgramIcon(painter, kSvgSize);
    // The generator writes the document out when painting ends, so this call must come before the
    // result is known.
    return painter.end();
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    const corvanda::command_line::Program commandLine{
        "make_icons",
        "Writes the program's icon into a freedesktop icon theme tree, the usual PNG sizes and a\n"
        "scalable SVG, for installing.",
        {},
        {{"folder", "where the tree is made (<folder>/hicolor/...)", true, corvanda::command_line::Text(folder)}}};
    if (const auto end = corvanda::command_line::Read(commandLine, argc, argv)) return *end;
    // Drawing needs a GUI application but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt chooses its platform while this object is constructed, so the variable has to be set
    // beforehand.
    QGuiApplication app(argc, argv);
    const QDir root(QString::fromLocal8Bit(folder.c_str()));
    bool ok = WriteSvg(root);
    // WritePng stands left of && so that it runs even after a failure; with ok first, one failed
    // size would skip all the later ones.
    for (const int size : kSizes) ok = WritePng(root, size) && ok;
    if (!ok) std::fprintf(stderr, "make_icons: could not write the icons into %s\n", folder.c_str());
    return ok ? 0 : 1;
}
