// Pictures of every window of the game in both languages (the coach's among them), at the design size and at 200 % (the
// latter named "-200"), as the desktop shows them, frames and all, for a person to look at. It
// needs X with a window manager framing the windows, which the desktop tests' wrapper provides:
//   tests/desktop/with_window_manager.sh build/test/tools/screenshots [folder]
// The game runs on a store in memory, so the person's own settings and statistics are untouched.

#include <QApplication>
#include <QTest>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "command_line.h"
#include "core/settings.h"
#include "core/settings_store.h"
#include "core/texts.h"
#include "desktop/window_manager.h"
#include "support/fakes.h"
#include "support/on_modal.h"
#include "support/setup.h"
#include "ui/about_dialog.h"
#include "ui/game_style.h"
#include "ui/main_window.h"
#include "ui/notice_dialog.h"
#include "ui/options_dialog.h"
#include "ui/result_dialog.h"
#include "ui/review_dialog.h"
#include "ui/score_sheet_dialog.h"
#include "ui/statistics_dialog.h"
#include "ui/styles_dialog.h"
#include "ui/suggest_dialog.h"

namespace {

using namespace corvanda;
using namespace corvanda::ui;
using corvanda::testing::EditMatch;
using corvanda::testing::SetMatchActive;
using corvanda::ui::testing::Screen;
using corvanda::ui::testing::WaitFramed;
using corvanda::ui::testing::WindowManagerRoundTrip;

// The deal the window tests start on (tests/ui/window_fixture.h), so that the table in the
// pictures is the one they look at.
const std::vector<int> kDeal = {2, 27, 3, 6, 4, 10, 12, 11, 16, 15, 5, 20, 9, 17};

using corvanda::testing::OnModal;

class Camera {
public:
    explicit Camera(QDir folder) : folder_(std::move(folder)) {}

    // Every window in the language ("0" Spanish, "1" English) at the scale.
    void ShootAll(const char* language, qreal scale);
    int Saved() const { return saved_; }
    int Failures() const { return failures_; }

private:
    void Start(const char* language, qreal scale);
    void ShootDialogs(const QString& suffix, Language language);
    void ShootMessageBoxes(const QString& suffix, Language language);
    void ShootCoach(const QString& suffix, Language language);
    void ShootMotion(const QString& suffix);
    void SaveMidway(const QString& name, qint64 start);
    // Opens a window with `open`; once framed, the screen is saved as `name`, and the window closed.
    void Shoot(const QString& name, const std::function<void()>& open);
    void SaveFramed(QWidget& window, const QString& name);
    void Fail(const QString& file, const char* why);

    QDir folder_;
    MemorySettingsStore store_;
    corvanda::testing::ScriptedRandom random_;
    std::unique_ptr<MainWindow> window_;
    int saved_ = 0;
    int failures_ = 0;
    qint64 motionTime_ = 0;  // the table's movements' clock, driven here
};

void Camera::ShootAll(const char* language, qreal scale) {
    const Language spoken = language[0] == '0' ? Language::Spanish : Language::English;
    const QString suffix = QString(spoken == Language::Spanish ? "es" : "en") +
                           (scale == 1.0 ? QString() : QString("-%1").arg(qRound(scale * 100)));
    Start(language, scale);
    SaveFramed(*window_, "main-" + suffix);
    ShootDialogs(suffix, spoken);
    if (scale != 1.0)  // rows and strike marks to look at
        EditMatch(window_->GameState(), [](Match& m) {
            for (const Points points : {Points{12, 5}, Points{3, 20}, Points{40, 0}}) m.WriteSheetRow(points);
        });
    Shoot("scoresheet-" + suffix, [this] {
        ScoreSheetDialog sheet(window_->GameState(), window_->Scale(), window_.get());
        sheet.exec();
    });
    ShootMessageBoxes(suffix, spoken);
    ShootCoach(suffix, spoken);
    ShootMotion(suffix);
    window_->hide();
}

// The suggestion on the person's first move, the tutor's question, then the review of that move
// and the computer's answer once they are weighed.
void Camera::ShootCoach(const QString& suffix, Language language) {
    Game& game = window_->GameState();
    Shoot("suggest-" + suffix, [this] { RunSuggest(window_.get()); });
    const std::string question = Fill(Tr(Text::TutorAsk, language), {{"chance", "41 %"}, {"best chance", "58 %"},
                                                                     {"best", "3-5"}});
    Shoot("box-tutor-" + suffix, [&] { window_->ShellPort().Ask(question, Tr(Text::Caption, language), Buttons::YesNo, Icon::Question); });
    game.PlayAction(game.Suggest().actions.front().action);
    if (!QTest::qWaitFor([&game] { return game.AcceptsInput(); }, 5000)) return Fail("review-" + suffix, "the computer did not answer");
    OnModal([this, suffix](QWidget* modal) {
        auto* review = qobject_cast<ReviewDialog*>(modal);
        if (review && QTest::qWaitFor([review] { return review->Weighed(); }, 10000)) {
            SaveFramed(*modal, "review-" + suffix);
        } else {
            Fail("review-" + suffix, "the review was not weighed");
        }
        modal->close();
    });
    RunReview(game, window_->Scale(), window_.get());
}

// The table halfway through its movements, on a clock stopped there: the person's tile on its way to
// the board, the computer's answer travelling face down out of its hand, a tile drawn sliding out
// of the boneyard.
void Camera::ShootMotion(const QString& suffix) {
    Game& game = window_->GameState();
    TableWidget& table = *window_->Table();
    table.Motion().SetClock([this] { return motionTime_; });
    if (!game.MaySuggest()) return Fail("motion-" + suffix, "it is not the person's turn");
    qint64 start = motionTime_;
    game.PlayAction(game.Suggest().actions.front().action);
    SaveMidway("motion-lay-" + suffix, start);
    start = motionTime_;
    if (!QTest::qWaitFor([&game] { return game.AcceptsInput(); }, 5000)) return Fail("motion-" + suffix, "no answer");
    SaveMidway("motion-answer-" + suffix, start);
    start = motionTime_;
    game.DrawButtonClick();
    SaveMidway("motion-draw-" + suffix, start);
    table.Motion().SetClock({});
}

// The window with every movement started at `start` halfway; the clock then runs them out.
void Camera::SaveMidway(const QString& name, qint64 start) {
    motionTime_ = start + 90;
    window_->Table()->repaint();
    SaveFramed(*window_, name);
    motionTime_ = start + 1000;
    window_->Table()->Motion().Tick();
}

// The main window on the deal, with the widest figures: every count at the 5000 the start-up
// check allows.
void Camera::Start(const char* language, qreal scale) {
    store_.Write(section::Options, key::Language, language);
    for (const char* count : {"W1", "L1", "W2", "L2", "W3", "L3"}) store_.Write(section::Stats, count, "5000");
    store_.Write(section::Forms, "F1T", "1500");
    store_.Write(section::Forms, "F1L", "1500");
    store_.Write(section::Forms, key::Scale, std::to_string(qRound(scale * 100)));
    random_.Set(corvanda::testing::RandomForTiles(kDeal));
    window_ = std::make_unique<MainWindow>(store_, random_);
    window_->Start();
}

void Camera::ShootDialogs(const QString& suffix, Language language) {
    Game& game = window_->GameState();
    SetMatchActive(game, false);
    Shoot("options-practice-" + suffix, [&] { RunOptions(game, window_.get()); });
    SetMatchActive(game, true);
    store_.Write(section::Options, key::TileStyle, "5");
    Shoot("options-match-fantasy-" + suffix, [&] { RunOptions(game, window_.get()); });
    store_.Write(section::Options, key::TileStyle, "2");
    Shoot("styles-" + suffix, [&] { RunStyles(game, window_.get()); });
    Shoot("statistics-" + suffix, [&] { RunStatistics(game, window_.get()); });
    Shoot("about-" + suffix, [&] { RunAbout(game, window_.get()); });
    Shoot("notice-" + suffix, [&] {
        NoticeDialog notice(game.Store(), window_->Scale(), window_.get());
        notice.Prepare(language == Language::Spanish ? "Pido una ficha" : "I take a piece", "Corvanda");
        notice.exec();
    });
    Shoot("result-" + suffix, [&] {
        ResultDialog result(game.Store(), window_->Scale(), window_.get());
        result.Prepare(MatchResult{true, 101, 40}, "Corvanda");
        result.exec();
    });
}

void Camera::ShootMessageBoxes(const QString& suffix, Language language) {
    struct Box {
        const char* name;
        Text text;
        Buttons buttons;
        Icon icon;
    };
    for (const Box& box : {Box{"box-nomore-", Text::NoMoreDraws, Buttons::Ok, Icon::None},
                           Box{"box-exit-", Text::AskExit, Buttons::YesNo, Icon::Question},
                           Box{"box-terminate-", Text::OptionsEndMatch, Buttons::OkCancel, Icon::Exclamation}})
        Shoot(box.name + suffix, [&] {
            window_->ShellPort().Ask(Tr(box.text, language), Tr(Text::Caption, language), box.buttons, box.icon);
        });
}

void Camera::Shoot(const QString& name, const std::function<void()>& open) {
    OnModal([this, name](QWidget* modal) {
        SaveFramed(*modal, name);
        modal->close();
    });
    open();
}

void Camera::SaveFramed(QWidget& window, const QString& name) {
    const QString file = folder_.filePath(name + ".png");
    if (!WaitFramed(window)) return Fail(file, "the window manager did not settle the window's frame");
    if (!Screen().save(file)) return Fail(file, "it could not be written");
    ++saved_;
}

void Camera::Fail(const QString& file, const char* why) {
    std::fprintf(stderr, "screenshots: no %s: %s\n", qPrintable(file), why);
    ++failures_;
}

// Every picture into the folder; the program's status.
int ShootEverything(const QDir& folder) {
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "screenshots: could not make the folder %s\n", qPrintable(folder.path()));
        return 1;
    }
    if (!WindowManagerRoundTrip()) {
        std::fputs("screenshots: no window manager answers on this display\n", stderr);
        return 1;
    }
    Camera camera(folder);
    for (const qreal scale : {1.0, 2.0})
        for (const char* language : {"0", "1"}) camera.ShootAll(language, scale);
    std::printf("screenshots: %d pictures in %s\n", camera.Saved(), qPrintable(folder.absolutePath()));
    return camera.Failures() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder = "/tmp/corvanda-shots";
    const command_line::Program commandLine{
        "screenshots",
        "Takes pictures of every window of the game in both languages, at the design size and at\n"
        "200 % (named \"-200\"), as the desktop shows them, frames and all. It needs X with a window\n"
        "manager: tests/desktop/with_window_manager.sh <build>/tools/screenshots [folder].",
        {},
        {{"folder", "where the pictures go (default /tmp/corvanda-shots)", false, command_line::Text(folder)}}};
    if (const auto end = command_line::Read(commandLine, argc, argv)) return *end;
    // The frames are read from the X server itself.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fputs("screenshots: no X display; run it through tests/desktop/with_window_manager.sh\n", stderr);
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    UseTheGameLook();
    QApplication::setQuitOnLastWindowClosed(false);
    return ShootEverything(QDir(QString::fromLocal8Bit(folder.c_str())));
}
