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
#include <cstring>

#include "startup_common.h"

int main(int argc, char** argv) {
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
    if (argc > 1 && (std::strcmp(argv[1], "--text") == 0)) {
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
