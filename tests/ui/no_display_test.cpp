// The game started where no window can be shown: one plain sentence in the system's language
// and status 1, within seconds, not Qt's abort nor a wait for ever. Runs the real executable as a
// child process.
#include <gtest/gtest.h>
#include <signal.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTemporaryDir>
#include <optional>

namespace {

constexpr char kSpanish[] = "Corvanda necesita una sesión gráfica: no se encontró ninguna pantalla.\n";
constexpr char kEnglish[] = "Corvanda needs a graphical session: no display was found.\n";

// What the display variables name, when anything.
enum class Named {
    Nothing,
    NobodyOnTheXDisplay,  // DISPLAY=:4242, where no server listens
    StoppedXServer,       // DISPLAY names an Xvfb that takes connections but, stopped, never answers
    PlainFileForWayland,  // WAYLAND_DISPLAY names a file that is no socket, in the runtime folder
    PlainFileByPath,      // the same by its whole path
};

struct StartCase {
    const char* name;
    std::optional<const char*> platform;  // QT_QPA_PLATFORM, or unset
    const char* lang;
    std::optional<const char*> lcAll;
    const char* sentence;
    Named named = Named::Nothing;
};

// An Xvfb of its own; stopped with SIGSTOP once it takes connections when asked, so that the
// kernel still accepts them for it and nothing answers. Resumed and ended when it goes.
class XServer {
public:
    // The display it took, or empty when it could not be started here.
    QString Start(bool stopped) {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty()) return {};
        // It picks a free display and writes its number to the descriptor named once it listens.
        server_.start(xvfb, {"-displayfd", "1", "-nolisten", "tcp", "-noreset"});
        QByteArray number;
        while (!number.contains('\n') && server_.waitForReadyRead(10000)) number += server_.readAllStandardOutput();
        if (!number.contains('\n')) return {};
        if (stopped) ::kill(static_cast<pid_t>(server_.processId()), SIGSTOP);
        return ":" + QString::fromLatin1(number.trimmed());
    }
    ~XServer() {
        if (server_.state() == QProcess::NotRunning) return;
        ::kill(static_cast<pid_t>(server_.processId()), SIGCONT);
        server_.terminate();
        if (!server_.waitForFinished(5000)) server_.kill();
        server_.waitForFinished(5000);
    }

private:
    QProcess server_;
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
    // Names in `env` what the case names; false when that cannot be made here.
    bool Name(Named named, QProcessEnvironment& env) {
        const QString plainFile = runtime.filePath("wayland-file");
        switch (named) {
            case Named::Nothing: return true;
            case Named::NobodyOnTheXDisplay: env.insert("DISPLAY", ":4242"); return true;
            case Named::StoppedXServer: {
                const QString display = server.Start(/*stopped=*/true);
                env.insert("DISPLAY", display);
                return !display.isEmpty();
            }
            case Named::PlainFileForWayland: env.insert("WAYLAND_DISPLAY", "wayland-file"); break;
            case Named::PlainFileByPath: env.insert("WAYLAND_DISPLAY", plainFile); break;
        }
        QFile file(plainFile);
        return file.open(QIODevice::WriteOnly) && file.write("not a socket") > 0;
    }

    QTemporaryDir runtime, config;
    XServer server;
};

TEST_P(NoDisplay, SaysSoInOneSentenceAndEndsWithStatusOne) {
    const StartCase& c = GetParam();
    QProcessEnvironment env = Environment();
    if (c.platform) env.insert("QT_QPA_PLATFORM", *c.platform);
    env.insert("LANG", c.lang);
    if (c.lcAll) env.insert("LC_ALL", *c.lcAll);
    if (!Name(c.named, env)) GTEST_SKIP() << "no Xvfb to start here";
    QProcess game;
    game.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    game.start(CORVANDA_GAME, {});
    const bool ended = game.waitForFinished(20000);
    if (!ended) game.kill();
    ASSERT_TRUE(ended) << "the game neither started nor ended";
    EXPECT_LT(clock.elapsed(), 10000) << "the person was kept waiting";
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
                      StartCase{"LcAllOverLang", std::nullopt, "C", "es_MX.UTF-8", kSpanish},
                      StartCase{"NobodyOnTheXDisplay", std::nullopt, "C", std::nullopt, kEnglish,
                                Named::NobodyOnTheXDisplay},
                      StartCase{"NobodyOnTheXDisplayXcb", "xcb", "es_ES.UTF-8", std::nullopt, kSpanish,
                                Named::NobodyOnTheXDisplay},
                      StartCase{"StoppedXServer", std::nullopt, "es_ES.UTF-8", std::nullopt, kSpanish,
                                Named::StoppedXServer},
                      StartCase{"StoppedXServerXcb", "xcb", "C", std::nullopt, kEnglish, Named::StoppedXServer},
                      StartCase{"WaylandNamesAPlainFile", "wayland", "C", std::nullopt, kEnglish,
                                Named::PlainFileForWayland},
                      StartCase{"WaylandNamesAPlainFileByPath", "wayland;xcb", "es_ES.UTF-8", std::nullopt, kSpanish,
                                Named::PlainFileByPath}),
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

// A server that answers is left to Qt, and the game opens its window on it.
TEST_F(NoDisplay, AnsweringXServerStillStarts) {
    const QString display = server.Start(/*stopped=*/false);
    if (display.isEmpty()) GTEST_SKIP() << "no Xvfb to start here";
    const QString xwininfo = QStandardPaths::findExecutable("xwininfo");
    if (xwininfo.isEmpty()) GTEST_SKIP() << "no xwininfo (x11-utils) to look for the window with";
    QProcessEnvironment env = Environment();
    env.insert("DISPLAY", display);
    env.insert("LANG", "C");
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(CORVANDA_GAME, {});
    const auto windowShown = [&] {
        QProcess look;
        look.start(xwininfo, {"-display", display, "-root", "-tree"});
        return look.waitForFinished(5000) && look.readAllStandardOutput().contains("\"Corvanda\"");
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return windowShown() || game.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(game.state(), QProcess::Running) << game.readAllStandardError().constData();
    game.kill();
    game.waitForFinished(5000);
}

}  // namespace
