// A second copy of the game, as far as the statistics go: records one match result into the
// settings file given, the way the game does when a match ends.
//   record_result <ini file> <outcome: 1 won, 0 lost>
#include <QCoreApplication>
#include <cstdlib>

#include "game/game.h"
#include "support/fakes.h"
#include "ui/qt_settings_store.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) return 2;
    corvanda::QtSettingsStore store(QString::fromLocal8Bit(argv[1]));
    corvanda::testing::FakeShell shell;
    corvanda::testing::ScriptedRandom random;
    corvanda::Game game(store, shell, random);
    game.RecordResult(static_cast<corvanda::Outcome>(std::atoi(argv[2]) == 1));
    return 0;
}
