// A second copy of the game, as far as the statistics go: records one match result into the
// settings file given, the way the game does when a match ends.
//   record_result <ini file> <outcome: 1 won, 0 lost>
#include <QCoreApplication>
#include <string>

#include "command_line.h"
#include "game/game_steps.h"
#include "support/fakes.h"
#include "ui/qt_settings_store.h"

namespace {

corvanda::command_line::Reader Outcome(corvanda::Outcome& into) {
    return [&into](std::string_view value) -> std::string {
        if (value != "0" && value != "1") return "1 (won) or 0 (lost)";
        into = value == "1" ? corvanda::Outcome::Won : corvanda::Outcome::Lost;
        return {};
    };
}

}  // namespace

int main(int argc, char** argv) {
    std::string file;
    corvanda::Outcome outcome = corvanda::Outcome::Lost;
    const corvanda::command_line::Program commandLine{
        "record_result",
        "Records one match result into the settings file given, as the game does when a match ends.",
        {},
        {{"ini file", "the settings file", true, corvanda::command_line::Text(file)},
         {"outcome", "1 won, 0 lost", true, Outcome(outcome)}}};
    if (const auto end = corvanda::command_line::Read(commandLine, argc, argv)) return *end;
    QCoreApplication app(argc, argv);
    corvanda::QtSettingsStore store(QString::fromLocal8Bit(file.c_str()));
    corvanda::testing::FakeShell shell;
    corvanda::testing::ScriptedRandom random;
    corvanda::Game game(store, shell, random);
    Steps(game).RecordResult(outcome);
    return 0;
}
