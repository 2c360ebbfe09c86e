#include <QApplication>

#include "core/clock_random_source.h"
#include "core/random_source.h"
#include "ui/art/art.h"
#include "ui/main_window.h"
#include "ui/qt_settings_store.h"

int main(int argc, char** argv) {
    // Fractional scale factors (150 %) are used as they are, not rounded to whole numbers: the
    // artwork is drawn at whatever pixel ratio the screen has.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Corvanda");
    QCoreApplication::setApplicationName("Corvanda");
    // Ties the windows to the installed desktop entry, whose icon and name the desktop then shows;
    // the entry is named after the game's AppStream id.
    QGuiApplication::setDesktopFileName("org.corvanda.Corvanda");
    QApplication::setWindowIcon(corvanda::art::ProgramIconSet());

    corvanda::QtSettingsStore store;
    corvanda::ClockRandomSource random;
    corvanda::ui::MainWindow window(store, random);
    window.Start();
    return app.exec();
}
