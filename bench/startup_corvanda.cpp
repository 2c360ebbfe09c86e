// Start-up of the real game up to its first paint: the real settings store (an INI file in a
// fresh temporary folder, or the one given with --ini), the real art, the first deal and the
// opening. Prints one line of milestones and the peak resident memory, then ends.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "command_line.h"
#include "core/clock_random_source.h"
#include "core/random_source.h"
#include "startup_common.h"
#include "ui/game_style.h"
#include "ui/main_window.h"
#include "ui/qt_settings_store.h"

int main(int argc, char** argv) {
    std::string settings, ini;
    const corvanda::command_line::Program commandLine{
        "startup_corvanda",
        "The game's start-up up to its first paint, on a fresh settings file (or a copy of the one\n"
        "given): prints the milestones and the peak resident memory, then ends.",
        {{"--settings", "FILE", "start on a copy of this settings file", corvanda::command_line::Text(settings)},
         {"--ini", "FILE", "start on this settings file itself, as the game does on its own (it may be written)",
          corvanda::command_line::Text(ini)}}};
    if (const auto end = corvanda::command_line::Read(commandLine, argc, argv)) return *end;
    corvanda::bench::Milestones milestones;
    // As the game's own main does.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    corvanda::ui::UseTheGameLook();
    milestones.Mark("app");

    // The timed program makes no folder and copies no file when it is handed one: a copy is synced
    // to the disk, which on a busy machine costs more than the game's own start-up differs by.
    std::optional<QTemporaryDir> folder;
    if (ini.empty()) folder.emplace();
    const QString path = ini.empty() ? folder->filePath("corvanda.ini") : QString::fromStdString(ini);
    if (!settings.empty()) QFile::copy(QString::fromStdString(settings), path);
    corvanda::QtSettingsStore store(path);
    corvanda::ClockRandomSource random;
    corvanda::ui::MainWindow window(store, random);
    milestones.Mark("window");
    corvanda::bench::EndAfterFirstPaint end(*window.Table(), milestones);
    window.Start();
    milestones.Mark("started");
    return app.exec();
}
