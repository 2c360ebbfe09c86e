// The help menu: the read-me file of the stored language, and the About box.

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <optional>
#include <vector>

#include "core/settings.h"
#include "ui/about_dialog.h"
#include "ui/art/art.h"
#include "ui/help_file.h"
#include "ui/ui_style.h"
#include "ui/window_scale.h"
#include "window_fixture.h"

namespace corvanda::ui::testing {
namespace {

void WriteFile(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("help\n");
}

// Runs in an empty folder of its own, with a viewer that records what it was asked to open.
class HelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
    }
    // Runs before the fixture's members are destroyed, so the process has left the temporary
    // folder by the time QTemporaryDir removes it.
    void TearDown() override { QDir::setCurrent(previous); }

    // The canonical path is used because the temporary folder may itself be reached through a
    // link, and the expected URLs are compared exactly with those handed to the viewer.
    QString Here(const QString& name) const { return QDir(folder.path()).canonicalPath() + "/" + name; }
    // The URL is recorded before the result is given, so a viewer that reports failure still shows
    // that it was asked. The returned function points back to this fixture and must not outlive
    // it.
    std::function<bool(const QUrl&)> Viewer(bool starts) {
        return [this, starts](const QUrl& url) {
            opened.push_back(url);
            return starts;
        };
    }

    QTemporaryDir folder;
    QString previous;
    MemorySettingsStore store;
    std::vector<QUrl> opened;
};

struct NameCase {
    const char* name;
    // No value means the key is never written, which is a different case from a stored "0".
    std::optional<const char*> language;
    const char* file;
};

class ReadmeName : public HelpTest, public ::testing::WithParamInterface<NameCase> {};

// Only the exact text "1" means English here.
TEST_P(ReadmeName, ByLanguage) {
    const NameCase& c = GetParam();
    if (c.language) store.Write(section::Options, key::Language, *c.language);
    // Both files exist in each case, so the stored language alone decides which one opens, not
    // which one happens to be there.
    WriteFile(Here("readme.txt"));
    WriteFile(Here("ereadme.txt"));
    EXPECT_TRUE(OpenReadme(store, Viewer(true)));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(Here(c.file)));
}

// "1.0" is the case that tells text from number: read as a number it would equal 1 and pick
// ereadme.txt, yet readme.txt is expected.
INSTANTIATE_TEST_SUITE_P(Cases, ReadmeName,
                         ::testing::Values(NameCase{"English", "1", "ereadme.txt"},
                                           NameCase{"Spanish", "0", "readme.txt"},
                                           NameCase{"NothingStored", std::nullopt, "readme.txt"},
                                           NameCase{"OneWrittenOtherwise", "1.0", "readme.txt"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpTest, ViewerThatCannotStartIsIgnored) {
    store.Write(section::Options, key::Language, "1");
    WriteFile(Here("ereadme.txt"));
    // The settings are copied before the call, to show that a failed start leaves them as they
    // were. One recorded URL means the viewer was asked once and not tried again.
    const auto entries = store.Entries();
    EXPECT_FALSE(OpenReadme(store, Viewer(false)));
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(store.Entries(), entries);
}

TEST_F(HelpTest, MissingFileOpensNothing) {
    // This viewer would report success, so the false result can only come from OpenReadme finding
    // nothing to hand over.
    EXPECT_FALSE(OpenReadme(store, Viewer(true)));
    EXPECT_TRUE(opened.empty());
}

// A link is followed only to a regular file in the same folder, and the viewer is handed the
// name the file has there, never the link's target: the viewer picks what to run by the name.
struct OddReadme {
    const char* name;
    std::function<void(const QString& folder)> prepare;  // makes "readme.txt" in the folder
    // True expects a true result and exactly one URL; false expects a false result and a viewer
    // that was never called.
    bool opens;
};

class OddReadmeFile : public HelpTest, public ::testing::WithParamInterface<OddReadme> {};

TEST_P(OddReadmeFile, OnlyARegularFileBesideOpens) {
    // SetUp has already made this folder current. A case may move the current folder on from
    // there, as LinkToAScriptAbove does, and TearDown still restores the first one.
    GetParam().prepare(QDir(folder.path()).canonicalPath());
    EXPECT_EQ(OpenReadme(store, Viewer(true)), GetParam().opens);
    if (GetParam().opens) {
        ASSERT_EQ(opened.size(), 1u);
        // For LinkToADesktopEntryBeside this is where readme.txt is told from game.desktop: both
        // lead to the same contents, but only the first name may reach the viewer.
        EXPECT_EQ(opened[0], QUrl::fromLocalFile(Here("readme.txt")));
    } else {
        // The message is built only when the expectation fails, which means there is an element,
        // so opened[0] is not read from an empty vector.
        EXPECT_TRUE(opened.empty()) << opened[0].toString().toStdString();
    }
}

void WriteFileIn(const QString& path) { WriteFile(path); }

// No language is stored in these cases, so the name looked for is readme.txt. The Folder and Fifo
// cases have the right name in the right place but are not regular files; opening a fifo to read
// could also wait for a writer without end.
INSTANTIATE_TEST_SUITE_P(
    Cases, OddReadmeFile,
    ::testing::Values(
        OddReadme{"LinkToThePasswordFile", [](const QString& f) { QFile::link("/etc/passwd", f + "/readme.txt"); },
                  false},
        OddReadme{"LinkToADesktopEntryBeside",
                  [](const QString& f) {
                      WriteFileIn(f + "/game.desktop");
                      QFile::link(f + "/game.desktop", f + "/readme.txt");
                  },
                  true},
        OddReadme{"LinkToAScriptInASubfolder",
                  [](const QString& f) {
                      // A target below the folder counts as outside it: sharing the start of the
                      // path is not enough.
                      QDir(f).mkdir("sub");
                      WriteFileIn(f + "/sub/run.sh");
                      QFile::link(f + "/sub/run.sh", f + "/readme.txt");
                  },
                  false},
        OddReadme{"LinkToAScriptAbove",
                  [](const QString& f) {
                      QDir(f).mkdir("sub");
                      WriteFileIn(f + "/run.sh");
                      QFile::link(f + "/run.sh", f + "/sub/readme.txt");
                      // With sub as the current folder, the link's target lies one level up, in a
                      // folder that is no longer the current one.
                      QDir::setCurrent(f + "/sub");
                  },
                  false},
        OddReadme{"LinkToALinkOutside",
                  [](const QString& f) {
                      // The first step of the chain, other.txt, lies in the folder and only the
                      // second leaves it, so a check of one step would wrongly accept this link.
                      QFile::link("/etc/passwd", f + "/other.txt");
                      QFile::link(f + "/other.txt", f + "/readme.txt");
                  },
                  false},
        OddReadme{"RelativeLinkBeside",
                  [](const QString& f) {
                      WriteFileIn(f + "/texto.txt");
                      // The target is given without a folder, and the system resolves such a link
                      // from the folder that holds it.
                      QFile::link("texto.txt", f + "/readme.txt");
                  },
                  true},
        OddReadme{"Folder", [](const QString& f) { QDir(f).mkdir("readme.txt"); }, false},
        OddReadme{"Fifo",
                  [](const QString& f) { ::mkfifo(QFile::encodeName(f + "/readme.txt").constData(), 0600); },
                  false},
        OddReadme{"LinkToNothing", [](const QString& f) { QFile::link(f + "/gone.txt", f + "/readme.txt"); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A game started from elsewhere finds the installed file once the current folder has none.
TEST_F(HelpTest, InstalledDataFolderAfterTheCurrentOne) {
    // The destructor switches test mode off again even when an ASSERT returns early. While it is
    // on, QStandardPaths gives test locations, so the user's own data folder is not written to;
    // the path must therefore be asked for after this object exists.
    struct TestPaths {
        TestPaths() { QStandardPaths::setTestModeEnabled(true); }
        ~TestPaths() { QStandardPaths::setTestModeEnabled(false); }
    } testPaths;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_TRUE(QDir().mkpath(data));
    const QString installed = QDir(data).filePath("readme.txt");
    WriteFile(installed);
    // canonicalFilePath gives an empty string for a file that does not exist, so the URL is taken
    // after the file is written and before it is removed.
    const QUrl installedUrl = QUrl::fromLocalFile(QFileInfo(installed).canonicalFilePath());

    EXPECT_TRUE(OpenReadme(store, Viewer(true)));
    // The installed file is still there for the second call, which shows that the current folder
    // wins when both have the file.
    WriteFile(Here("readme.txt"));
    EXPECT_TRUE(OpenReadme(store, Viewer(true)));

    // Removed before the ASSERT below, which would return on failure and leave the file behind for
    // later runs.
    QFile::remove(installed);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], installedUrl);
    EXPECT_EQ(opened[1], QUrl::fromLocalFile(Here("readme.txt")));
}

// ---- The About box

struct AboutCase {
    const char* language;
    const char* caption;
    const char* version;
    const char* ok;
};

class AboutBox : public ::testing::TestWithParam<AboutCase> {};

TEST_P(AboutBox, TextsOfTheStoredLanguage) {
    const AboutCase& c = GetParam();
    MemorySettingsStore store;
    store.Write(section::Options, key::Language, c.language);
    WindowScale scale(store);
    // Declared last and so destroyed first, before the store and the scale it was given.
    AboutDialog dialog(store, scale);
    EXPECT_EQ(dialog.windowTitle(), c.caption);
    EXPECT_EQ(dialog.findChild<QLabel*>("Label1_0")->text(), "Corvanda");
    EXPECT_EQ(dialog.findChild<QLabel*>("Label1_1")->text(), c.version);
    auto* credit = dialog.findChild<QLabel*>("Label2");
    // The expected credit comes from the text table in the language of the case: "1" gives English
    // and "0" Spanish.
    EXPECT_EQ(credit->text(), TrQ(Text::AboutCredit, std::atoi(c.language) == 1 ? Language::English : Language::Spanish));
    // The credit text fits its place, wrapped, without a line cut off.
    EXPECT_LE(credit->heightForWidth(credit->width()), credit->height());
    EXPECT_EQ(dialog.findChild<QPushButton*>("Command1")->text(), c.ok);
}

// The blank at the end of each version text is part of what the label must hold.
INSTANTIATE_TEST_SUITE_P(Languages, AboutBox,
                         ::testing::Values(AboutCase{"0", "Acerca de Corvanda", "Versión 2.01 ", "Aceptar"},
                                           AboutCase{"1", "About Corvanda", "Version 2.01 ", "O.K."}));

TEST(AboutLayout, TitleIconAndLogo) {
    MemorySettingsStore store;
    WindowScale scale(store);
    AboutDialog dialog(store, scale);
    EXPECT_EQ(dialog.size(), QSize(260, 172));
    auto* title = dialog.findChild<QLabel*>("Label1_0");
    EXPECT_EQ(title->geometry(), QRect(46, 16, 193, 25));
    // Alignment is a set of flags, so only the horizontal one is tested and the vertical one is
    // left open.
    EXPECT_TRUE(title->alignment() & Qt::AlignRight);
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->font().families().value(0), "Times New Roman");
    auto* credit = dialog.findChild<QLabel*>("Label2");
    EXPECT_TRUE(credit->wordWrap());
    EXPECT_TRUE(credit->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(dialog.findChild<QPushButton*>("Command1")->isDefault());

    // Comparing QImages also compares their formats, so the grab is converted first; the copies
    // cut from it keep that format.
    const QImage picture = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(picture.copy(8, 16, 32, 32), Over(art::ProgramIcon(32, 1.0), {32, 32}, kDialogGrey));
    // The logo covers rows 133 to 164 of the 172, and the expected picture is laid on the dialog's
    // grey because the grab includes the background.
    EXPECT_EQ(picture.copy(8, 133, 100, 32), Over(art::Logo(1.0), {100, 32}, kDialogGrey));
}

}  // namespace
}  // namespace corvanda::ui::testing
