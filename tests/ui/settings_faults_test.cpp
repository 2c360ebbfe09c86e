// The game on a settings file that cannot be used as it should: it starts, plays and keeps its
// settings for the run, and touches nothing else on disk.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QLockFile>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "game/game_steps.h"
#include "core/settings.h"
#include "support/fakes.h"
#include "support/invariants.h"
#include "support/person_moves.h"
#include "support/seeded_random.h"
#include "ui/qt_settings_store.h"
#include "ui/window_place.h"

namespace corvanda::testing {
namespace {

QStringList FilesUnder(const QString& dir) {
    QStringList files;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    files.sort();
    return files;
}

// The file holds exactly `bytes`; false when it could not be written.
[[nodiscard]] bool Written(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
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
    game.SwitchLanguage(Language::English);
    EXPECT_EQ(game.Lang(), Language::English);  // kept for the run even where it cannot be saved
    WriteSetting(store, section::Options, key::Reserve, "4");
    EXPECT_EQ(DrawLimit(store), 10);
    Steps(game).RecordResult(Outcome::Won);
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

// Under a home that exists, the config folder and the game's are made as the first write needs
// them; a home that is not there is not made, and the game plays on in memory.
struct FolderCase {
    const char* name;
    const char* home;     // made under the test's folder, or not when empty
    const char* settings;  // the settings file, under the test's folder
    bool saved;
};

class SettingsFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(SettingsFolder, OnlyTheConfigFoldersUnderAnExistingHomeAreMade) {
    QTemporaryDir dir;
    const QString home = *GetParam().home ? dir.path() + "/" + GetParam().home : QString();
    if (!home.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(home));
    }
    QtSettingsStore store(dir.path() + "/" + GetParam().settings);
    store.Write("Opciones", "Idioma", "1");
    EXPECT_EQ(store.HoldsUnsavedTexts(), !GetParam().saved);
    EXPECT_EQ(store.Read("Opciones", "Idioma"), "1");
    EXPECT_EQ(QFileInfo::exists(dir.path() + "/" + GetParam().settings), GetParam().saved);
    if (!GetParam().saved) {
        EXPECT_EQ(FilesUnder(dir.path()), home.isEmpty() ? QStringList() : QStringList{home}) << "nothing made";
    }
}

INSTANTIATE_TEST_SUITE_P(Homes, SettingsFolder,
                         ::testing::Values(FolderCase{"HomeWithoutConfig", "home", "home/.config/Corvanda/Corvanda.conf", true},
                                           FolderCase{"HomeMissing", "", "home/.config/Corvanda/Corvanda.conf", false},
                                           FolderCase{"DeeperStillMissing", "home", "home/a/b/c/Corvanda.conf", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file far larger than the game writes (filled by something else) is read and kept whole.
TEST(SettingsLargeFileTest, AFileOfMegabytesIsReadAndKeptWhole) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/Corvanda.conf";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Stats]\nW1=7\n[Junk]\n");
        for (int i = 0; i < 150000; ++i) file.write(QString("key%1=value %1\n").arg(i).toUtf8());
        ASSERT_GT(file.size(), 2 << 20);
    }
    QtSettingsStore store(path);
    EXPECT_EQ(store.Read("Stats", "W1"), "7");
    store.Write("Stats", "W1", "8");
    EXPECT_FALSE(store.HoldsUnsavedTexts());
    QtSettingsStore again(path);
    EXPECT_EQ(again.Read("Stats", "W1"), "8");
    EXPECT_EQ(again.Read("Junk", "key149999"), "value 149999");
}

// A file past what is read at all is moved aside whole at the first write, not thrown away.
TEST(SettingsLargeFileTest, AFileTooLargeToReadIsKeptAsideAndTheGameStartsAfresh) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/Corvanda.conf";
    const qint64 size = (qint64{64} << 20) + 1;
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Stats]\nW1=7\n");
        ASSERT_TRUE(file.resize(size));
    }
    QtSettingsStore store(path);
    EXPECT_EQ(store.Read("Stats", "W1"), std::nullopt);
    store.Write("Stats", "W1", "1");
    EXPECT_FALSE(store.HoldsUnsavedTexts());
    EXPECT_EQ(QFileInfo(path + ".toolarge").size(), size) << "the old file, whole, beside the new one";
    EXPECT_EQ(QtSettingsStore(path).Read("Stats", "W1"), "1");
}

// ---- A nearly full disk: a file system of a few kilobytes, mounted for the test (which only root
// may do), filled but for one block: room for the lock, none for the file.

class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString& where) : where_(where) {
        QDir().mkpath(where);
        mounted_ = ::mount("tmpfs", Native(where_), "tmpfs", 0, "size=16k") == 0;
    }
    ~SmallFileSystem() {
        if (mounted_) ::umount2(Native(where_), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    bool Mounted() const { return mounted_; }

    // Every block taken, then one given back.
    void FillButOneBlock() {
        QFile filler(where_ + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, '\0');
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        ASSERT_TRUE(filler.resize(filler.size() - block.size()));
    }
    void Free() { QFile::remove(where_ + "/filler"); }

private:
    static const char* Native(const QString& path) {
        static QByteArray kept;
        kept = QFile::encodeName(path);
        return kept.constData();
    }
    QString where_;
    bool mounted_ = false;
};

TEST(SettingsFullDiskTest, ASaveThatCannotBeWrittenWholeLeavesTheFileAsItWas) {
    QTemporaryDir dir;
    SmallFileSystem disk(dir.path() + "/small");
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a small file system needs root";
    const QString path = dir.path() + "/small/Corvanda.conf";
    const QByteArray before = "[Opciones]\nIdioma=0\nFichas=3\n\n[Stats]\nW1=5\nL1=2\n";
    ASSERT_TRUE(Written(path, before));
    disk.FillButOneBlock();
    QtSettingsStore store(path);
    store.Write("Stats", "W2", "3");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "the old file, exactly";
    file.close();
    EXPECT_TRUE(store.HoldsUnsavedTexts());
    EXPECT_EQ(store.Read("Stats", "W2"), "3");
    EXPECT_EQ(store.Read("Stats", "W1"), "5");

    disk.Free();
    store.Write("Opciones", "Idioma", "1");
    EXPECT_FALSE(store.HoldsUnsavedTexts()) << "the next write saves what was kept";
    QtSettingsStore fresh(path);
    EXPECT_EQ(fresh.Read("Stats", "W2"), "3");
    EXPECT_EQ(fresh.Read("Stats", "W1"), "5");
    EXPECT_EQ(fresh.Read("Opciones", "Idioma"), "1");
    EXPECT_EQ(fresh.Read("Opciones", "Fichas"), "3");
}

// ---- Damaged files: every line that can be read is kept, and the original is kept beside.

constexpr char kCleanFile[] = "[Opciones]\nIdioma=1\nFichas=3\n\n[Stats]\nW1=3\nL1=2\nW2=5\n";

QByteArray Utf16(const char* text, bool bigEndian) {
    QByteArray out = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const char* c = text; *c; ++c) {
        const char units[2] = {bigEndian ? '\0' : *c, bigEndian ? *c : '\0'};
        out.append(units, 2);
    }
    return out;
}

struct DamagedFile {
    const char* name;
    QByteArray bytes;
    bool keptAside;  // whether the original must be found beside the file afterwards
};

const DamagedFile kDamagedFiles[] = {
    {"StrayQuoteAbove", "[Opciones]\nHelping=\"1\nIdioma=1\nFichas=3\n[Stats]\nW1=3\nL1=2\nW2=5\n", true},
    {"TrailingBackslashAbove", "[Opciones]\nIdioma=1\nnotes=see below\\\nFichas=3\n[Stats]\nW1=3\nL1=2\nW2=5\n", true},
    {"GarbageAbove", "\x01\xff\"z;z\\\n[[x\n=\n\"\n[Opciones\n[Opciones]\nIdioma=1\nFichas=3\n[Stats]\nW1=3\nL1=2\nW2=5\n",
     true},
    {"GarbageInsideStats",
     "[Opciones]\nIdioma=1\nFichas=3\n[Stats]\nW1=3\n\"oops\\\nL1=2\n\xfe\xff=\"\\x\nzz\nW2=5\nL2=\"9\n", true},
    {"CarriageReturns", "[Opciones]\r\nIdioma=1\r\nFichas=3\r\n[Stats]\r\nW1=3\r\nL1=2\r\nW2=5", false},
    {"Utf8WithMark", QByteArray("\xEF\xBB\xBF") + kCleanFile, false},
    {"Utf16LittleEndian", Utf16(kCleanFile, false), true},
    {"Utf16BigEndian", Utf16(kCleanFile, true), true},
};

class DamagedSettingsFile : public ::testing::TestWithParam<DamagedFile> {
protected:
    QString Path() const { return dir.filePath("Corvanda.conf"); }
    QTemporaryDir dir;
};

// The start-up repair and the window place at exit both write the file; the statistics and
// options written before are there afterwards, the file is clean for QSettings too, and the
// damaged original stands beside it.
TEST_P(DamagedSettingsFile, StatisticsAndOptionsSurviveTheStartAndTheExit) {
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().bytes);
    }
    {
        QtSettingsStore store(Path());
        FakeShell shell;
        SeededRandom random(3);
        Game game(store, shell, random);
        game.Initialize();
        QWidget window;
        window.move(40, 60);
        ui::StorePlace(window, store, "F1T", "F1L");
        EXPECT_FALSE(store.HoldsUnsavedTexts());
    }
    const QtSettingsStore after(Path());
    EXPECT_EQ(after.Read(section::Stats, "W1"), "3");
    EXPECT_EQ(after.Read(section::Stats, "L1"), "2");
    EXPECT_EQ(after.Read(section::Stats, "W2"), "5");
    EXPECT_EQ(after.Read(section::Options, key::Language), "1");
    EXPECT_EQ(after.Read(section::Options, key::TileStyle), "3");
    EXPECT_EQ(after.Read(section::Forms, "F1T"), "900");
    QSettings qt(Path(), QSettings::IniFormat);
    EXPECT_EQ(qt.value("Stats/W2").toString(), "5");
    EXPECT_EQ(qt.value("Forms/F1L").toString(), "600");

    QFile kept(Path() + ".damaged");
    EXPECT_EQ(kept.exists(), GetParam().keptAside);
    if (GetParam().keptAside) {
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), GetParam().bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSettingsFile, ::testing::ValuesIn(kDamagedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// A second damage in the same file is kept under a second name; the first one stays.
TEST(DamagedSettingsFileTest, EachDamageIsKeptOnceAndNoneIsWrittenOver) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Corvanda.conf");
    auto spoil = [&](const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    QtSettingsStore store(path);
    spoil("[Stats]\nW1=\"4\nL1=1\n");
    store.Write(section::Stats, "W3", "1");
    store.Write(section::Stats, "L3", "1");  // the file is whole again: nothing more kept
    spoil("[Stats]\nW1=7\\\nL1=1\n");
    store.Write(section::Stats, "W3", "2");
    auto contents = [](const QString& name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    };
    EXPECT_EQ(contents(path + ".damaged"), "[Stats]\nW1=\"4\nL1=1\n");
    EXPECT_EQ(contents(path + ".damaged2"), "[Stats]\nW1=7\\\nL1=1\n");
    EXPECT_FALSE(QFile::exists(path + ".damaged3"));
    EXPECT_EQ(QtSettingsStore(path).Read(section::Stats, "L1"), "1");
}

// ---- Links, FIFOs and locks: the game never waits long, never writes onto anything but a
// regular file, and keeps what it could not save for the run.

struct RunResult {
    bool holdsUnsaved = false;
    std::optional<std::string> wins;
    int language = -1;
};

// The start-up, a match won and the window place at exit, on a thread of its own that owns
// everything it touches: when it does not finish in time the test fails and the thread is left
// behind, blocked, instead of holding up the whole run.
std::optional<RunResult> RunBounded(const QString& path, std::chrono::milliseconds limit) {
    auto result = std::make_shared<std::promise<RunResult>>();
    std::future<RunResult> future = result->get_future();
    std::thread([path, result] {
        QtSettingsStore store(path);
        FakeShell shell;
        SeededRandom random(5);
        Game game(store, shell, random);
        game.Initialize();
        game.SwitchLanguage(Language::English);
        Steps(game).RecordResult(Outcome::Won);
        WriteSetting(store, section::Forms, "F1T", "900");
        WriteSetting(store, section::Forms, "F1L", "600");
        result->set_value({store.HoldsUnsavedTexts(), store.Read(section::Stats, "W1"), static_cast<int>(StoredLanguage(store))});
    }).detach();
    if (future.wait_for(limit) != std::future_status::ready) return std::nullopt;
    return future.get();
}

mode_t TypeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

struct OddFile {
    const char* name;
    // Prepares the settings file at `path`, inside the scratch folder `dir`.
    std::function<void(const QString& dir, const QString& path)> prepare;
    const char* untouched;  // a name in `dir` whose kind of file must stay the same
    bool needsNonRoot;
};

const OddFile kOddFiles[] = {
    {"LinkToADeviceNode",
     [](const QString& dir, const QString& path) {
         ASSERT_EQ(::mknod(QFile::encodeName(dir + "/zero").constData(), S_IFCHR | 0666, makedev(1, 5)), 0);
         ASSERT_TRUE(QFile::link(dir + "/zero", path));
     },
     "zero", false},
    {"LinkToAFolder",
     [](const QString& dir, const QString& path) {
         ASSERT_TRUE(QDir(dir).mkdir("elsewhere"));
         ASSERT_TRUE(QFile::link(dir + "/elsewhere", path));
     },
     "elsewhere", false},
    {"LinkToNothing", [](const QString& dir, const QString& path) { ASSERT_TRUE(QFile::link(dir + "/gone", path)); },
     "Corvanda.conf", false},
    {"Fifo", [](const QString&, const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
     "Corvanda.conf", false},
    {"LockIsAFolder", [](const QString&, const QString& path) { ASSERT_TRUE(QDir().mkdir(path + ".lock")); },
     "Corvanda.conf.lock", false},
    {"FreshEmptyLock",
     [](const QString&, const QString& path) {
         QFile lock(path + ".lock");
         ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
     },
     "Corvanda.conf.lock", false},
    {"StaleLockInReadOnlyFolder",
     [](const QString& dir, const QString& path) {
         QFile lock(path + ".lock");
         ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
         lock.write("999999999\nCorvanda\nsomewhere-else\n");
         lock.close();
         ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
         QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
     },
     "Corvanda.conf.lock", true},
};

class OddSettingsFile : public ::testing::TestWithParam<OddFile> {};

TEST_P(OddSettingsFile, GameGoesOnInMemoryAndLeavesItAlone) {
    if (GetParam().needsNonRoot && geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
    QTemporaryDir dir;
    const QString path = dir.filePath("Corvanda.conf");
    GetParam().prepare(dir.path(), path);
    const QString untouched = dir.filePath(GetParam().untouched);
    const mode_t kind = TypeOf(untouched);
    const QStringList before = FilesUnder(dir.path());

    // Nine writes at most wait for a lock; a second each would be far too long already.
    const auto result = RunBounded(path, std::chrono::seconds(6));
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(result) << "the game did not answer within six seconds";
    EXPECT_TRUE(result->holdsUnsaved);
    EXPECT_EQ(result->wins, "1");
    EXPECT_EQ(result->language, 1);
    EXPECT_EQ(TypeOf(untouched), kind);
    EXPECT_EQ(FilesUnder(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Files, OddSettingsFile, ::testing::ValuesIn(kOddFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// A write that found the lock taken is saved with the next one once the lock is free.
TEST(SettingsLockTest, WriteKeptWhileTheLockIsTakenIsSavedWithTheNextOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Corvanda.conf");
    QLockFile other(path + ".lock");
    ASSERT_TRUE(other.tryLock(0));
    QtSettingsStore store(path);
    QElapsedTimer clock;
    clock.start();
    store.Write(section::Stats, "W1", "4");
    EXPECT_LE(clock.elapsed(), 1000);
    EXPECT_TRUE(store.HoldsUnsavedTexts());
    EXPECT_EQ(store.Read(section::Stats, "W1"), "4");
    other.unlock();
    store.Write(section::Stats, "L1", "2");
    EXPECT_FALSE(store.HoldsUnsavedTexts());
    const QtSettingsStore fresh(path);
    EXPECT_EQ(fresh.Read(section::Stats, "W1"), "4");
    EXPECT_EQ(fresh.Read(section::Stats, "L1"), "2");
}

// A link to a regular file is written through, and stays a link.
TEST(SettingsLinkTest, LinkToARegularFileIsWrittenThrough) {
    QTemporaryDir dir;
    const QString target = dir.filePath("real.conf");
    const QString path = dir.filePath("Corvanda.conf");
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Stats]\nW1=2\n");
    }
    ASSERT_TRUE(QFile::link(target, path));
    QtSettingsStore store(path);
    EXPECT_EQ(store.Read(section::Stats, "W1"), "2");
    store.Write(section::Stats, "W1", "3");
    EXPECT_FALSE(store.HoldsUnsavedTexts());
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(QtSettingsStore(target).Read(section::Stats, "W1"), "3");
}

// ---- The file's place follows the XDG rules.

struct ConfigHomeCase {
    const char* name;
    std::optional<const char*> value;
    bool used;
};

class ConfigHome : public ::testing::TestWithParam<ConfigHomeCase> {};

TEST_P(ConfigHome, OnlyAnAbsoluteValueIsUsed) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    const bool had = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    if (GetParam().value)
        qputenv("XDG_CONFIG_HOME", *GetParam().value);
    else
        qunsetenv("XDG_CONFIG_HOME");
    const QString path = QtSettingsStore::DefaultPath();
    if (had)
        qputenv("XDG_CONFIG_HOME", saved);
    else
        qunsetenv("XDG_CONFIG_HOME");
    const QString base = GetParam().used ? QString(*GetParam().value) : QDir::homePath() + "/.config";
    EXPECT_EQ(path, base + "/Corvanda/Corvanda.conf");
}

INSTANTIATE_TEST_SUITE_P(Values, ConfigHome,
                         ::testing::Values(ConfigHomeCase{"Absolute", "/tmp/corvanda-config", true},
                                           ConfigHomeCase{"Relative", "rel/config", false},
                                           ConfigHomeCase{"DotRelative", "./config", false},
                                           ConfigHomeCase{"Empty", "", false},
                                           ConfigHomeCase{"Unset", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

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
    Steps(game).RecordResult(Outcome::Won);
    ASSERT_EQ(QProcess::execute(CORVANDA_RECORD_RESULT, {path, "0"}), 0);
    Steps(game).RecordResult(Outcome::Lost);
    QSettings onDisk(path, QSettings::IniFormat);
    EXPECT_EQ(onDisk.value("Stats/W1").toString(), "2");
    EXPECT_EQ(onDisk.value("Stats/L1").toString(), "2");
}

// This copy cannot take the lock (a third holds it) when its match ends, and keeps the count in
// memory; the other copy then records its own; this copy's next write of any key saves its
// match on top of the other's, and leaves the other's keys alone.
TEST(TwoCopiesTest, ACountKeptInMemoryIsSavedAsTheChangeItWas) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/Corvanda.conf";
    ASSERT_TRUE(Written(path, "[Opciones]\nIdioma=0\n\n[Stats]\nW1=4\n"));
    QtSettingsStore store(path);
    FakeShell shell;
    ScriptedRandom random;
    Game game(store, shell, random);
    {
        QLockFile third(path + ".lock");
        ASSERT_TRUE(third.lock());
        Steps(game).RecordResult(Outcome::Won);
        EXPECT_TRUE(store.HoldsUnsavedTexts());
    }
    ASSERT_EQ(QProcess::execute(CORVANDA_RECORD_RESULT, {path, "1"}), 0);
    EXPECT_EQ(ReadSetting(store, section::Stats, "W1", 0), "6") << "the other's match and this one's";
    store.Write("Opciones", "Fichas", "3");
    EXPECT_FALSE(store.HoldsUnsavedTexts());
    QSettings onDisk(path, QSettings::IniFormat);
    EXPECT_EQ(onDisk.value("Stats/W1").toString(), "6");
    EXPECT_EQ(onDisk.value("Opciones/Fichas").toString(), "3");
    EXPECT_EQ(onDisk.value("Opciones/Idioma").toString(), "0");
}

}  // namespace
}  // namespace corvanda::testing
