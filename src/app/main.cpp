#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/clock_random_source.h"
#include "core/random_source.h"
#include "ui/main_window.h"
#include "ui/qt_settings_store.h"
#include "ui/ui_style.h"

namespace {

// The platform Qt is asked for: "-platform name" on the command line, else QT_QPA_PLATFORM
// (a ';'-separated list tried in turn), else the default of a desktop build.
QString RequestedPlatforms(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "-platform" || std::string_view(argv[i]) == "--platform")
            return QString::fromLocal8Bit(argv[i + 1]);
    const QString named = qEnvironmentVariable("QT_QPA_PLATFORM");
    return named.isEmpty() ? QStringLiteral("wayland;xcb") : named;
}

bool WaylandShows() {
    const QString display = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    if (display.startsWith(QLatin1Char('/'))) return QFileInfo::exists(display);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath(display));
}

// False only when every platform asked for needs a display and none is there. Qt would then end
// the program with an abort and advice to reinstall it; the other platforms (offscreen, a frame
// buffer, VNC) are left for Qt to judge.
bool SomePlatformCanOpen(int argc, char** argv) {
    for (QString name : RequestedPlatforms(argc, argv).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        name = name.section(QLatin1Char(':'), 0, 0).trimmed();
        if (name == QLatin1String("xcb")) {
            if (!qEnvironmentVariableIsEmpty("DISPLAY")) return true;
        } else if (name.startsWith(QLatin1String("wayland"))) {
            if (WaylandShows()) return true;
        } else {
            return true;
        }
    }
    return false;
}

// The language of the system's messages: LC_ALL, then LC_MESSAGES, then LANG.
bool SystemSpeaksSpanish() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty()) return value.startsWith(QLatin1String("es"));
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (!SomePlatformCanOpen(argc, argv)) {
        std::fputs(SystemSpeaksSpanish() ? "Corvanda necesita una sesión gráfica: no se encontró ninguna pantalla.\n"
                                         : "Corvanda needs a graphical session: no display was found.\n",
                   stderr);
        return EXIT_FAILURE;
    }
    // Qt 6.4 reads the desktop's accessibility switches (IsEnabled, ScreenReaderEnabled) only once,
    // when the accessibility bus appears, and follows no later change: a screen reader started
    // after the game would find nothing. Joining the bus whenever there is one costs a connection
    // and no events (the bridge sends only what a listener has asked for), and it is what Qt
    // already does on X11 when the bus was up before the game.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    // Fractional scale factors (150 %) are used as they are, not rounded to whole numbers: the
    // artwork is drawn at whatever pixel ratio the screen has.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    corvanda::ui::UseTheGameFace();
    QCoreApplication::setOrganizationName("Corvanda");
    QCoreApplication::setApplicationName("Corvanda");
    // Ties the windows to the installed desktop entry, whose icon and name the desktop then shows;
    // the entry is named after the game's AppStream id.
    QGuiApplication::setDesktopFileName("org.corvanda.Corvanda");

    corvanda::QtSettingsStore store;
    corvanda::ClockRandomSource random;
    corvanda::ui::MainWindow window(store, random);
    window.Start();
    return app.exec();
}
