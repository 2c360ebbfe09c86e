// Start-up of the real game up to its first paint: the real settings store (an INI file in a
// fresh temporary folder), the real art, the first deal and the opening. Prints one line of
// milestones and the peak resident memory, then ends.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "command_line.h"
#include "core/clock_random_source.h"
#include "core/random_source.h"
#include "startup_common.h"
#include "ui/main_window.h"
#include "ui/qt_settings_store.h"
#include "ui/ui_style.h"

int main(int argc, char** argv) {
    std::string settings;
    const corvanda::command_line::Program commandLine{
        "startup_corvanda",
        "The game's start-up up to its first paint, on a fresh settings file (or a copy of the one\n"
        "given): prints the milestones and the peak resident memory, then ends.",
        {{"--settings", "FILE", "start on a copy of this settings file", corvanda::command_line::Text(settings)}}};
    if (const auto end = corvanda::command_line::Read(commandLine, argc, argv)) return *end;
    corvanda::bench::Milestones milestones;
    // As the game's own main does.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    corvanda::ui::UseTheGameFace();
    milestones.Mark("app");

    QTemporaryDir folder;
    if (!settings.empty()) QFile::copy(QString::fromStdString(settings), folder.filePath("corvanda.ini"));
    corvanda::QtSettingsStore store(folder.filePath("corvanda.ini"));
    corvanda::ClockRandomSource random;
    corvanda::ui::MainWindow window(store, random);
    milestones.Mark("window");
    corvanda::bench::EndAfterFirstPaint end(*window.Table(), milestones);
    window.Start();
    milestones.Mark("started");
    return app.exec();
}
