// The toolkit's floor: a bare main window of the game's client size and table colour, measured
// exactly as the game's start-up is.
//
//   startup_bare [--text | --faces] [--size WxH]
//
// With --text the window also has a menu bar of five captioned menus, as the game's, and one label
// on the green, so that the floor includes what any window showing text pays for its fonts. With --faces the
// menus are in the game's regular face and the label in its bold one, at the table's scale, so
// that the floor loads and draws the same two font files the game does. --size gives the green
// area another size than the game's design size (the game's table at 200 %, or fitted to the
// screen).

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>
#include <algorithm>
#include <charconv>

#include "command_line.h"
#include "startup_common.h"

namespace {

constexpr int kDesignWidth = 629;
constexpr int kDesignHeight = 306;

// "WxH", both at least the design size.
corvanda::command_line::Reader SizeReader(QSize& into) {
    return [&into](std::string_view text) -> std::string {
        const std::string_view wanted = "a size WxH of at least 629x306";
        const auto x = text.find('x');
        if (x == std::string_view::npos) return std::string(wanted);
        int width = 0, height = 0;
        const auto [w, we] = std::from_chars(text.data(), text.data() + x, width);
        const auto [h, he] = std::from_chars(text.data() + x + 1, text.data() + text.size(), height);
        if (we != std::errc() || he != std::errc() || w != text.data() + x || h != text.data() + text.size() ||
            width < kDesignWidth || height < kDesignHeight)
            return std::string(wanted);
        into = {width, height};
        return {};
    };
}

// As the game sets its faces: the regular one for the menus through the application's font, the
// bold one at the table's scale, asked for by the same names.
void UseTheGameFaces(QLabel& label, QSize size) {
    QFont regular = QGuiApplication::font();
    regular.setFamilies({"Liberation Sans"});
    regular.setStyleHint(QFont::SansSerif);
    QApplication::setFont(regular);
    const qreal scale = std::min(qreal(size.width()) / kDesignWidth, qreal(size.height()) / kDesignHeight);
    QFont bold;
    bold.setFamilies({"Arial", "Liberation Sans"});
    bold.setStyleHint(QFont::SansSerif);
    bold.setPixelSize(qRound(12 * scale));
    bold.setBold(true);
    label.setFont(bold);
    label.setGeometry(qRound(536 * scale), qRound(248 * scale), qRound(81 * scale), qRound(17 * scale));
}

}  // namespace

int main(int argc, char** argv) {
    bool text = false;
    bool faces = false;
    QSize size(kDesignWidth, kDesignHeight);
    using corvanda::command_line::Switch;
    const corvanda::command_line::Program commandLine{
        "startup_bare",
        "The toolkit's floor: a bare main window of the game's size and green, timed to its first\n"
        "paint as the game's start-up is.",
        {{"--text", "", "a menu bar of five menus and a label on the green as well", Switch(text)},
         {"--faces", "", "the same in the game's regular face, the label in its bold face", Switch(faces)},
         {"--size", "WxH", "the green area's size (default 629x306, the game's design size)", SizeReader(size)}}};
    if (const auto end = corvanda::command_line::Read(commandLine, argc, argv)) return *end;
    corvanda::bench::Milestones milestones;
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    milestones.Mark("app");

    QMainWindow window;
    auto* table = new QWidget(&window);
    table->setFixedSize(size);
    QPalette palette = table->palette();
    palette.setColor(QPalette::Window, QColor(0, 192, 0));
    table->setPalette(palette);
    table->setAutoFillBackground(true);
    window.setCentralWidget(table);
    window.setWindowTitle("Corvanda");
    if (text || faces) {
        auto* label = new QLabel("P1: 0", table);
        label->setGeometry(8, 8, 100, 17);
        if (faces) UseTheGameFaces(*label, size);
        for (const char* title : {"&Juego", "&Configuración", "&Tamaño", "&Idioma - Language", "&?"})
            window.menuBar()->addMenu(QString::fromUtf8(title))->addAction("Nuevo");
    }
    milestones.Mark("window");
    corvanda::bench::EndAfterFirstPaint end(*table, milestones);
    window.show();
    milestones.Mark("started");
    return app.exec();
}
