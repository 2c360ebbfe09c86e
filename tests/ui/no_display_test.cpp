// The game started where no window can be shown: one plain sentence in the system's language
// and status 1, not Qt's abort. Runs the real executable as a child process.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <optional>

namespace {

constexpr char kSpanish[] = "Corvanda necesita una sesión gráfica: no se encontró ninguna pantalla.\n";
constexpr char kEnglish[] = "Corvanda needs a graphical session: no display was found.\n";

struct StartCase {
    const char* name;
    std::optional<const char*> platform;  // QT_QPA_PLATFORM, or unset
    const char* lang;
    std::optional<const char*> lcAll;
    const char* sentence;
};

class NoDisplay : public ::testing::TestWithParam<StartCase> {
protected:
    // No display of any kind: no X display, no Wayland socket (an empty runtime folder), and a
    // config folder of its own in case the game did start.
    QProcessEnvironment Environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(name);
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("XDG_CONFIG_HOME", config.path());
        return env;
    }
    QTemporaryDir runtime, config;
};

TEST_P(NoDisplay, SaysSoInOneSentenceAndEndsWithStatusOne) {
    const StartCase& c = GetParam();
    QProcessEnvironment env = Environment();
    if (c.platform) env.insert("QT_QPA_PLATFORM", *c.platform);
    env.insert("LANG", c.lang);
    if (c.lcAll) env.insert("LC_ALL", *c.lcAll);
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(CORVANDA_GAME, {});
    ASSERT_TRUE(game.waitForFinished(20000)) << "the game neither started nor ended";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "ended by a signal";
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(game.readAllStandardError()), QString::fromUtf8(c.sentence));
    EXPECT_TRUE(game.readAllStandardOutput().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoDisplay,
    ::testing::Values(StartCase{"SpanishDefaultPlatform", std::nullopt, "es_ES.UTF-8", std::nullopt, kSpanish},
                      StartCase{"EnglishDefaultPlatform", std::nullopt, "C", std::nullopt, kEnglish},
                      StartCase{"SpanishXcb", "xcb", "es_ES.UTF-8", std::nullopt, kSpanish},
                      StartCase{"EnglishXcb", "xcb", "C", std::nullopt, kEnglish},
                      StartCase{"WaylandThenXcb", "wayland;xcb", "en_GB.UTF-8", std::nullopt, kEnglish},
                      StartCase{"LcAllOverLang", std::nullopt, "C", "es_MX.UTF-8", kSpanish}),
    [](const auto& info) { return std::string(info.param.name); });

// A platform that needs no display still starts the game as before.
TEST_F(NoDisplay, OffscreenStillStarts) {
    QProcessEnvironment env = Environment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("LANG", "C");
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(CORVANDA_GAME, {});
    ASSERT_TRUE(game.waitForStarted(5000));
    EXPECT_FALSE(game.waitForFinished(1500)) << game.readAllStandardError().constData();
    game.kill();
    game.waitForFinished(5000);
}

}  // namespace
