// Plays the game's sounds as a game does, through the game's own loader (ui::Sounds) and the
// real sound module, so that a recording of the sound server's output can be counted against
// what was played (bench/sound_check.sh does both):
//   sound_play [--module FILE] [--rounds N] [--idle S]
// The first sound is asked for at once, which loads the module, as the first tile laid does in
// the game. Then, in each round of about 16 s: tiles laid 0.3-1 s apart, draws one after another,
// a chime at the same moment as the last tile (animations off), a chime with a tile landing
// under it a quarter second later (animations on), and a draw, a tile and a chime all at once.
// Prints one line "SECONDS NAME" a sound asked for, then "played N NAME" for each sound; then,
// after the last sound has rung out, what the process does over S seconds of quiet: context
// switches of all its threads (the probe's own end timer accounts for one) and timer events.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "command_line.h"
#include "core/settings.h"
#include "core/settings_store.h"
#include "ui/sounds.h"

namespace corvanda::bench {
namespace {

using ui::Sound;

struct Cue {
    int ms;  // from the round's start
    Sound sound;
};

constexpr int kRoundMs = 16000;

const std::vector<Cue>& Round() {
    static const std::vector<Cue> cues = {
        {0, Sound::Laid},       {700, Sound::Laid},       {1300, Sound::Drawn},      {1600, Sound::Drawn},
        {1900, Sound::Drawn},   {2400, Sound::Laid},      {3000, Sound::Laid},       {3300, Sound::Laid},
        {4000, Sound::Laid},    {4000, Sound::HandWon},   {6000, Sound::Laid},       {6500, Sound::Laid},
        {7000, Sound::Drawn},   {7400, Sound::HandLost},  {7650, Sound::Laid},       {9500, Sound::Drawn},
        {9500, Sound::Laid},    {10000, Sound::Laid},     {10300, Sound::Laid},      {10600, Sound::Laid},
        {10900, Sound::Laid},   {11500, Sound::HandWon},  {11750, Sound::Laid},      {14000, Sound::Drawn},
        {14000, Sound::Laid},   {14000, Sound::HandLost},
    };
    return cues;
}

constexpr std::array<const char*, 4> kNames = {"laid", "drawn", "won", "lost"};

long ContextSwitches() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

long Threads() { return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); }

// Counts the timer events of every object while on.
class TimerCount : public QObject {
public:
    long timers = 0;
    bool counting = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (counting && event->type() == QEvent::Timer) ++timers;
        return false;
    }
};

// After the last sound has rung out (2 s), counts S seconds of quiet, then ends the program.
void CountQuiet(int seconds, TimerCount& timers) {
    QTimer::singleShot(2000, [seconds, &timers] {
        const long before = ContextSwitches();
        timers.counting = true;
        QTimer::singleShot(seconds * 1000, [seconds, &timers, before] {
            timers.counting = false;
            std::printf("quiet %d s: context_switches=%ld threads=%ld timer_events=%ld\n", seconds,
                        ContextSwitches() - before, Threads(), timers.timers);
            QCoreApplication::quit();
        });
    });
}

}  // namespace
}  // namespace corvanda::bench

int main(int argc, char** argv) {
    using namespace corvanda;
    std::string module;
    int rounds = 2;
    int quiet = 5;
    const command_line::Program commandLine{
        "sound_play",
        "Plays the game's sounds as a game does, through the real sound module, and lists them.",
        {{"--module", "FILE", "the sound module (default: this build's)", command_line::Text(module)},
         {"--rounds", "N", "rounds of about 16 s (default 2)", command_line::Number(rounds, 1, 100)},
         {"--idle", "S", "seconds of quiet counted after the last sound (default 5)", command_line::Number(quiet, 1)}}};
    if (const auto end = command_line::Read(commandLine, argc, argv)) return *end;
    if (module.empty()) module = CORVANDA_SOUND_MODULE;

    QCoreApplication app(argc, argv);
    MemorySettingsStore store;
    store.Write(section::Options, key::Sound, "1");
    ui::Sounds sounds(store, QString::fromStdString(module));
    std::array<int, 4> played{};
    QElapsedTimer clock;
    const auto play = [&](ui::Sound sound) {
        sounds.Play(sound);
        ++played[static_cast<std::size_t>(sound)];
        std::printf("%.3f %s\n", static_cast<double>(clock.nsecsElapsed()) / 1e9,
                    bench::kNames[static_cast<std::size_t>(sound)]);
    };
    // Sounds due at the same moment are asked for in one pass of the event loop, as the table does.
    std::map<int, std::vector<ui::Sound>> due;
    for (int r = 0; r < rounds; ++r)
        for (const bench::Cue& cue : bench::Round()) due[r * bench::kRoundMs + cue.ms].push_back(cue.sound);
    clock.start();
    for (const auto& [at, group] : due) {
        const auto playGroup = [&play, &group] {
            for (const ui::Sound sound : group) play(sound);
        };
        if (at == 0) playGroup();  // the first sound loads the module, at once
        else QTimer::singleShot(at, Qt::PreciseTimer, &app, playGroup);
    }
    bench::TimerCount timers;
    app.installEventFilter(&timers);
    QTimer::singleShot(rounds * bench::kRoundMs, &app, [&] {
        for (std::size_t k = 0; k < played.size(); ++k) std::printf("played %d %s\n", played[k], bench::kNames[k]);
        std::fflush(stdout);
        bench::CountQuiet(quiet, timers);
    });
    app.exec();
    if (!sounds.Loaded()) std::printf("the sound module was not loaded: %s\n", module.c_str());
    return sounds.Loaded() ? 0 : 1;
}
