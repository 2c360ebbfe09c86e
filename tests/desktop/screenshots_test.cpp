// Not a check: pictures of every window in both languages, at the design size and at 200 % (the
// latter named "-200"), as the desktop shows them, for a person to look at. Run with
//   tests/desktop/with_window_manager.sh build/test/tests/desktop_tests
//     --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_Screenshots*'
// with CORVANDA_SHOTS naming the folder the pictures go to.

#include <QDir>
#include <QPushButton>
#include <string>

#include "desktop.h"
#include "support/setup.h"
#include "ui/about_dialog.h"
#include "ui/notice_dialog.h"
#include "ui/options_dialog.h"
#include "ui/result_dialog.h"
#include "ui/score_sheet_dialog.h"
#include "ui/statistics_dialog.h"
#include "ui/styles_dialog.h"
#include "ui/window_fixture.h"

namespace corvanda::ui::testing {
namespace {

class Pictures : public WindowTest {
protected:
    // Opens a window with `open`; once framed, the screen is saved as `name`, and the window closed.
    void Shoot(const QString& name, const std::function<void()>& open) {
        OnModal([this, name](QWidget* modal) {
            WaitFramed(*modal);
            Save(name);
            modal->close();
        });
        open();
    }
    void Save(const QString& name) {
        const QString folder = qEnvironmentVariable("CORVANDA_SHOTS", "/tmp/corvanda-shots");
        QDir().mkpath(folder);
        Screen().save(folder + "/" + name + ".png");
    }

    // Every window in both languages at the scale; those at a scale other than 1 named so.
    void ShootAll(qreal scale);
};

TEST_F(Pictures, DISABLED_Screenshots) {
    ShootAll(1.0);
    ShootAll(2.0);
}

void Pictures::ShootAll(qreal scale) {
    for (const char* lang : {"0", "1"}) {
        store.Write(section::Options, key::Language, lang);
        // The widest figures: every count at the 5000 the start-up check allows.
        for (const char* count : {"W1", "L1", "W2", "L2", "W3", "L3"}) store.Write(section::Stats, count, "5000");
        store.Write(section::Forms, "F1T", "1500");
        store.Write(section::Forms, "F1L", "1500");
        store.Write(section::Forms, key::Scale, std::to_string(qRound(scale * 100)));
        Start();
        WaitFramed(*window);
        const QString l = QString(lang[0] == '0' ? "es" : "en") +
                          (scale == 1.0 ? QString() : QString("-%1").arg(qRound(scale * 100)));
        Save("main-" + l);
        SetMatchActive(game(), false);
        Shoot("options-practice-" + l, [&] { RunOptions(game(), window.get()); });
        SetMatchActive(game(), true);
        store.Write(section::Options, key::TileStyle, "5");
        Shoot("options-match-fantasy-" + l, [&] { RunOptions(game(), window.get()); });
        store.Write(section::Options, key::TileStyle, "2");
        Shoot("styles-" + l, [&] { RunStyles(game(), window.get()); });
        Shoot("statistics-" + l, [&] { RunStatistics(game(), window.get()); });
        Shoot("about-" + l, [&] { RunAbout(game(), window.get()); });
        Shoot("notice-" + l, [&] {
            NoticeDialog notice(game().Store(), window.get());
            notice.Prepare(lang[0] == '0' ? "Pido una ficha" : "I take a piece", "Corvanda");
            notice.exec();
        });
        Shoot("result-" + l, [&] {
            ResultDialog result(game().Store(), window.get());
            result.Prepare(MatchResult{true, 101, 40}, "Corvanda");
            result.exec();
        });
        if (scale != 1.0)  // rows and strike marks to look at
            EditMatch(game(), [](Match& m) {
                for (const Points points : {Points{12, 5}, Points{3, 20}, Points{40, 0}}) m.WriteSheetRow(points);
            });
        Shoot("scoresheet-" + l, [&] {
            ScoreSheetDialog sheet(game(), window.get());
            sheet.exec();
        });
        const Language language = lang[0] == '0' ? Language::Spanish : Language::English;
        Shoot("box-nomore-" + l, [&] {
            window->ShellPort().Ask(Tr(Text::NoMoreDraws, language), Tr(Text::Caption, language), Buttons::Ok, Icon::None);
        });
        Shoot("box-exit-" + l, [&] {
            window->ShellPort().Ask(Tr(Text::AskExit, language), Tr(Text::Caption, language), Buttons::YesNo,
                                    Icon::Question);
        });
        Shoot("box-terminate-" + l, [&] {
            window->ShellPort().Ask(Tr(Text::OptionsEndMatch, language), Tr(Text::Caption, language),
                                    Buttons::OkCancel, Icon::Exclamation);
        });
        window->hide();
    }
}

}  // namespace
}  // namespace corvanda::ui::testing
