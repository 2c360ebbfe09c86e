// The game on a settings file that cannot be used as it should: it starts, plays and keeps its
// settings for the run, and touches nothing else on disk.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>

#include "core/game.h"
#include "core/settings.h"
#include "support/fakes.h"
#include "support/invariants.h"
#include "support/person_moves.h"
#include "support/seeded_random.h"
#include "ui/qt_settings_store.h"

namespace corvanda::testing {
namespace {

QStringList FilesUnder(const QString& dir) {
    QStringList files;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    files.sort();
    return files;
}

// Starts a game on the store, plays a few hundred events and changes options on the way.
void StartAndPlay(SettingsStore& store) {
    FakeShell shell;
    SeededRandom random(7);
    SeededRandom person(11);
    Game game(store, shell, random);
    game.Initialize();
    game.FirstHand();
    for (int event = 0; event < 400; ++event) {
        if (!game.AcceptsInput()) {
            game.Timer1Tick();
        } else if (person.Pick(3) == 0) {
            game.DrawButtonClick();
        } else {
            PlayFirstFitOrDraw(game);
        }
        ASSERT_TRUE(BrokenInvariants(game).empty()) << "event " << event;
    }
    game.SwitchLanguage(1);
    EXPECT_EQ(game.Lang(), 1);  // kept for the run even where it cannot be saved
    WriteSetting(store, section::Options, key::Reserve, "4");
    EXPECT_EQ(DrawLimit(store), 10);
    game.RecordResult(1);
    EXPECT_EQ(ReadSetting(store, section::Stats, "W1", 0), "1");
}

struct Fault {
    const char* name;
    // Prepares the fault inside `dir` and gives the settings file's path.
    std::function<QString(const QString& dir)> prepare;
    bool needsNonRoot;
};

const Fault kFaults[] = {
    {"GarbageBytes",
     [](const QString& dir) {
         const QString path = dir + "/Corvanda.conf";
         QFile file(path);
         file.open(QIODevice::WriteOnly);
         QRandomGenerator bytes(42);
         QByteArray junk;
         for (int i = 0; i < 4096; ++i) junk.append(static_cast<char>(bytes.bounded(256)));
         static const char tail[] = "\n[Opciones]\nIdioma=\xff\xfe\nPozo=\x00\x01=\n[[[\n=\n";
         junk.append(tail, sizeof tail - 1);
         file.write(junk);
         return path;
     },
     false},
    {"FileIsAFolder",
     [](const QString& dir) {
         QDir(dir).mkdir("Corvanda.conf");
         return dir + "/Corvanda.conf";
     },
     false},
    {"FolderMissing", [](const QString& dir) { return dir + "/not/yet/there/Corvanda.conf"; }, false},
    {"FolderCannotBeMade",
     [](const QString& dir) {
         QFile file(dir + "/plain-file");
         file.open(QIODevice::WriteOnly);
         return dir + "/plain-file/Corvanda.conf";
     },
     false},
    {"ReadOnlySystemFolder", [](const QString&) { return QString("/proc/corvanda-test/Corvanda.conf"); }, false},
    {"ReadOnlyFile",
     [](const QString& dir) {
         const QString path = dir + "/Corvanda.conf";
         QFile file(path);
         file.open(QIODevice::WriteOnly);
         file.write("[Opciones]\nIdioma=0\n");
         file.close();
         QFile::setPermissions(path, QFileDevice::ReadOwner);
         return path;
     },
     true},
    {"UnreadableFile",
     [](const QString& dir) {
         const QString path = dir + "/Corvanda.conf";
         QFile file(path);
         file.open(QIODevice::WriteOnly);
         file.write("[Opciones]\nIdioma=1\n");
         file.close();
         QFile::setPermissions(path, QFileDevice::Permissions());
         return path;
     },
     true},
    {"ReadOnlyFolder",
     [](const QString& dir) {
         QDir(dir).mkdir("locked");
         QFile::setPermissions(dir + "/locked", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         return dir + "/locked/Corvanda.conf";
     },
     true},
};

class SettingsFaultTest : public ::testing::TestWithParam<Fault> {};

TEST_P(SettingsFaultTest, GamePlaysAndKeepsItsSettingsForTheRun) {
    if (GetParam().needsNonRoot && geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
    QTemporaryDir dir;
    const QString path = GetParam().prepare(dir.path());
    const QStringList before = FilesUnder(dir.path());
    {
        QtSettingsStore store(path);
        StartAndPlay(store);
    }
    QStringList after = FilesUnder(dir.path());
    // The settings file itself (and its folder, when it could be made) may appear; nothing else.
    after.removeIf([&](const QString& f) { return path.startsWith(f) || f.startsWith(path); });
    QStringList expected = before;
    expected.removeIf([&](const QString& f) { return path.startsWith(f) || f.startsWith(path); });
    EXPECT_EQ(after, expected);
    QDir(dir.path()).setPath(dir.path());
    QFile::setPermissions(dir.path() + "/locked", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(Faults, SettingsFaultTest, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFaultTest, WritesThatReachTheDiskAreNotHeldInMemory) {
    QTemporaryDir dir;
    QtSettingsStore store(dir.path() + "/Corvanda.conf");
    store.Write("Opciones", "Idioma", "1");
    EXPECT_FALSE(store.HoldsUnsavedTexts());
    QtSettingsStore broken("/proc/corvanda-test/Corvanda.conf");
    broken.Write("Opciones", "Idioma", "1");
    EXPECT_TRUE(broken.HoldsUnsavedTexts());
    EXPECT_EQ(broken.Read("Opciones", "Idioma"), "1");
}

// Another copy of the game finishes a match while this one is running: when this one's match
// ends, it counts on top of the other's result instead of writing over it.
TEST(TwoCopiesTest, NeitherLosesTheOthersStatistics) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/Corvanda.conf";
    QtSettingsStore store(path);
    FakeShell shell;
    ScriptedRandom random;
    Game game(store, shell, random);
    EXPECT_EQ(ReadSetting(store, section::Stats, "W1", 0), "0");
    ASSERT_EQ(QProcess::execute(CORVANDA_RECORD_RESULT, {path, "1"}), 0);
    game.RecordResult(1);
    ASSERT_EQ(QProcess::execute(CORVANDA_RECORD_RESULT, {path, "0"}), 0);
    game.RecordResult(0);
    QSettings onDisk(path, QSettings::IniFormat);
    EXPECT_EQ(onDisk.value("Stats/W1").toString(), "2");
    EXPECT_EQ(onDisk.value("Stats/L1").toString(), "2");
}

}  // namespace
}  // namespace corvanda::testing
