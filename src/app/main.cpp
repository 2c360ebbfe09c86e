#include <QApplication>
#include <QDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/clock_random_source.h"
#include "core/random_source.h"
#include "ui/game_style.h"
#include "ui/main_window.h"
#include "ui/qt_settings_store.h"

#include "display_check.h"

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

// The X display Qt will open: "-display name" on the command line, else DISPLAY.
QString XDisplayName(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "-display" || std::string_view(argv[i]) == "--display")
            return QString::fromLocal8Bit(argv[i + 1]);
    return qEnvironmentVariable("DISPLAY");
}

bool XShows(int argc, char** argv) {
    const QString display = XDisplayName(argc, argv);
    return !display.isEmpty() && corvanda::app::XServerAnswers(display.toStdString());
}

bool WaylandShows() {
    const QString display = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    if (display.startsWith(QLatin1Char('/'))) return corvanda::app::SocketTakes(display.toLocal8Bit().toStdString());
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && corvanda::app::SocketTakes(QDir(runtime).filePath(display).toLocal8Bit().toStdString());
}

// False only when every platform asked for needs a display and none there answers. Qt would then
// end the program with an abort and advice to reinstall it, or wait for ever on an X server that
// has stopped; the other platforms (offscreen, a frame buffer, VNC) are left for Qt to judge.
bool SomePlatformCanOpen(int argc, char** argv) {
    for (QString name : RequestedPlatforms(argc, argv).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        name = name.section(QLatin1Char(':'), 0, 0).trimmed();
        if (name == QLatin1String("xcb")) {
            if (XShows(argc, argv)) return true;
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

// The game has no options of its own; Qt's are read by QApplication.
const char* Usage() {
    if (SystemSpeaksSpanish())
        return "uso: corvanda [opciones de Qt]\n"
               "Corvanda es el dominó de doble seis en su forma de robar. No tiene opciones propias; acepta\n"
               "las opciones habituales de Qt, como -platform, -style, -geometry, -reverse y -session.\n"
               "  -h, --help   muestra este texto y termina\n";
    return "usage: corvanda [Qt options]\n"
           "Corvanda is the draw game of double-six dominoes. It has no options of its own; it takes\n"
           "Qt's standard options, such as -platform, -style, -geometry, -reverse and -session.\n"
           "  -h, --help   print this and end\n";
}

bool AsksForHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") return true;
    return false;
}

// The first word left on the command line once QApplication has taken the options it reads, or
// null. Qt takes the options of its X11 platform only when that platform is the one started: on
// another (offscreen, Wayland) they are left, and they are still Qt's, no mistake of the person's.
const char* FirstUnknown(int argc, char** argv) {
    constexpr std::string_view kX11WithValue[] = {"-display", "-geometry", "-title", "-icon", "-name", "-visual"};
    constexpr std::string_view kX11Switches[] = {"-nograb", "-dograb"};
    for (int i = 1; i < argc; ++i) {
        std::string_view word = argv[i];
        if (word.starts_with("--")) word.remove_prefix(1);  // Qt reads --display as -display
        if (std::ranges::find(kX11WithValue, word) != std::end(kX11WithValue)) ++i;
        else if (std::ranges::find(kX11Switches, word) == std::end(kX11Switches)) return argv[i];
    }
    return nullptr;
}

int Refuse(const char* word) {
    if (SystemSpeaksSpanish()) std::fprintf(stderr, "corvanda: argumento desconocido «%s».\n\n", word);
    else std::fprintf(stderr, "corvanda: unknown argument '%s'.\n\n", word);
    std::fputs(Usage(), stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Before the display is looked for: the usage needs none.
    if (AsksForHelp(argc, argv)) {
        std::fputs(Usage(), stdout);
        return EXIT_SUCCESS;
    }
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
    if (const char* unknown = FirstUnknown(argc, argv)) return Refuse(unknown);
    corvanda::ui::UseTheGameLook();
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
