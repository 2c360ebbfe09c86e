// The toolkit's floor: a bare main window of the game's client size and table colour, measured
// exactly as the game's start-up is.
//
//   startup_bare [--text]
//
// With --text the window also has a menu bar of four captioned menus and one label on the green,
// so that the floor includes what any window showing text pays for its fonts.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>

#include "command_line.h"
#include "startup_common.h"

int main(int argc, char** argv) {
    bool text = false;
    const corvanda::command_line::Program commandLine{
        "startup_bare",
        "The toolkit's floor: a bare main window of the game's size and green, timed to its first\n"
        "paint as the game's start-up is.",
        {{"--text", "", "a menu bar of four menus and a label on the green as well", corvanda::command_line::Switch(text)}}};
    if (const auto end = corvanda::command_line::Read(commandLine, argc, argv)) return *end;
    corvanda::bench::Milestones milestones;
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    milestones.Mark("app");

    QMainWindow window;
    auto* table = new QWidget(&window);
    table->setFixedSize(629, 306);
    QPalette palette = table->palette();
    palette.setColor(QPalette::Window, QColor(0, 192, 0));
    table->setPalette(palette);
    table->setAutoFillBackground(true);
    window.setCentralWidget(table);
    window.setWindowTitle("Corvanda");
    if (text) {
        for (const char* title : {"&Juego", "&Configuración", "&Idioma - Language", "&?"})
            window.menuBar()->addMenu(QString::fromUtf8(title))->addAction("Nuevo");
        auto* label = new QLabel("P1: 0", table);
        label->setGeometry(8, 8, 100, 17);
    }
    milestones.Mark("window");
    corvanda::bench::EndAfterFirstPaint end(*table, milestones);
    window.show();
    milestones.Mark("started");
    return app.exec();
}
