/*
 * Checks that settings written through the store come back unchanged from an ini file on disk.
 * Each test starts in a new temporary folder with no settings file. Stores opened on the same path
 * share nothing but that file, so a second store shows what was really saved.
 */
#include "ui/qt_settings_store.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/settings.h"

namespace corvanda {
namespace {

class QtSettingsStoreTest : public ::testing::Test {
protected:
    QString Path() const { return dir_.filePath(QStringLiteral("settings.ini")); }
    QTemporaryDir dir_;
};

TEST_F(QtSettingsStoreTest, GivesBackWhatWasWrittenAndNothingForAMissingKey) {
    QtSettingsStore store(Path());
    EXPECT_EQ(store.Read(section::Options, key::TileStyle), std::nullopt);
    store.Write(section::Options, key::TileStyle, "7");
    // TileStyle goes only into Options and the key 1 only into GameTo, so the crossed reads below
    // find a value only if sections mix.
    store.Write(section::GameTo, "1", "2");
    store.Write(section::Forms, "F1T", "");
    EXPECT_EQ(store.Read(section::Options, key::TileStyle), "7");
    EXPECT_EQ(store.Read(section::GameTo, "1"), "2");
    EXPECT_EQ(store.Read(section::Forms, "F1T"), "");  // empty, yet present
    EXPECT_EQ(store.Read(section::GameTo, key::TileStyle), std::nullopt);  // sections stay apart
    EXPECT_EQ(store.Read(section::Options, "1"), std::nullopt);
}

TEST_F(QtSettingsStoreTest, KeepsAwkwardTextsExactly) {
    QtSettingsStore store(Path());
    // Commas, semicolons, quotes, a leading space and a leading @ can all change meaning in an ini
    // file unless escaped.
    for (const std::string_view text : {"Español", "\xD9\xA1", " 1", "1,5", "a, b", "@Invalid()", "x=y;z", "\"q\""}) {
        store.Write(section::Options, key::Language, text);
        EXPECT_EQ(QtSettingsStore(Path()).Read(section::Options, key::Language), text);
    }
}

TEST_F(QtSettingsStoreTest, WritesReachTheFileAtOnce) {
    QtSettingsStore writer(Path());
    QtSettingsStore reader(Path());
    // Reading before the write makes sure an earlier miss is not remembered.
    EXPECT_EQ(reader.Read(section::Stats, "W1"), std::nullopt);
    writer.Write(section::Stats, "W1", "3");
    EXPECT_EQ(reader.Read(section::Stats, "W1"), "3");
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    EXPECT_TRUE(contents.contains("[Stats]")) << contents.constData();
    EXPECT_TRUE(contents.contains("W1=3")) << contents.constData();
}

TEST_F(QtSettingsStoreTest, RepairWorksThroughTheRealStore) {
    QtSettingsStore store(Path());
    store.Write(section::Options, key::TileStyle, "10");
    store.Write(section::Options, key::Language, "1");
    ValidateSettings(store);
    const QtSettingsStore fresh(Path());
    // The 10 is replaced by 2, the valid language 1 stays, and the absent Helping gains no
    // default.
    EXPECT_EQ(fresh.Read(section::Options, key::TileStyle), "2");
    EXPECT_EQ(StoredLanguage(fresh), Language::English);
    EXPECT_EQ(fresh.Read(section::Options, key::Helping), std::nullopt);
}

}  // namespace
}  // namespace corvanda
