// The game's sound module: its four sounds, made at build time by tools/make_sounds and kept in
// the module's resources, played with Qt Multimedia. A machine without a sound device plays
// nothing, without a message.

#include <QAudioDevice>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>
#include <array>
#include <atomic>
#include <memory>

#include "ui/sound_player.h"

namespace corvanda::ui {
namespace {

constexpr std::array<const char*, 4> kFiles = {"qrc:/sounds/laid.wav", "qrc:/sounds/drawn.wav",
                                               "qrc:/sounds/won.wav", "qrc:/sounds/lost.wav"};
constexpr float kVolume = 0.6f;

// Qt Multimedia says on every machine without a sound server or device that it has none, in
// messages of no category, as its PulseAudio engine starts and at each audio sink made, and
// names the error of each stream playing when the server goes away; silence is the answer
// there. While a player lives, those messages, and only those, are dropped; every other goes on
// to the handler that was there before.
class NoDeviceQuiet {
public:
    NoDeviceQuiet() { previous_ = qInstallMessageHandler(&Handle); }
    ~NoDeviceQuiet() {
        // A handler installed since, which may hand on to this one, stays.
        const QtMessageHandler current = qInstallMessageHandler(previous_);
        if (current != &Handle) qInstallMessageHandler(current);
    }
    NoDeviceQuiet(const NoDeviceQuiet&) = delete;
    NoDeviceQuiet& operator=(const NoDeviceQuiet&) = delete;

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        for (const char* said : {"PulseAudioService: ", "No audio device detected", "\"Stream error: "})
            if (text.startsWith(QLatin1String(said))) return;
        if (const QtMessageHandler previous = previous_.load()) previous(type, context, text);
    }
    static inline std::atomic<QtMessageHandler> previous_ = nullptr;
};

// Each sound has an effect that is never played: it keeps the sound read (Qt's sample cache
// shares it with every effect of the same file) and tells when it is ready. Each play is an
// effect of its own, gone when it has played. An effect played again reuses its audio sink, and
// Qt 6.4's PulseAudio sink asks the server at each start for the buffer the last start was
// given, which the server grants smaller each time (17956, 13862, 9768, 6648, 4986, 3740, 2804
// bytes): at the seventh start its 20 ms writes (1764 bytes) no longer fill the prebuffer (1872),
// so the sound never starts, and the stream stays open, its timer waking the program 50 times a
// second (bench/sound_check.sh). A new effect starts with a new sink, as the first play of any
// effect does. Where there is no sound device, no play is made at all.
class EffectPlayer final : public SoundPlayer {
public:
    EffectPlayer() {
        // Qt Multimedia's own categories warn on every machine without a sound server too.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia*=false"));
        for (std::size_t i = 0; i < kFiles.size(); ++i) {
            held_[i] = std::make_unique<QSoundEffect>();
            held_[i]->setSource(QUrl(QString::fromLatin1(kFiles[i])));
        }
    }

    void Play(Sound sound) override {
        const QSoundEffect& held = *held_[static_cast<std::size_t>(sound)];
        if (held.status() == QSoundEffect::Error || QMediaDevices::defaultAudioOutput().isNull()) return;
        auto* effect = new QSoundEffect(&plays_);
        effect->setSource(held.source());
        effect->setVolume(kVolume);
        // Played, or failed to start: either way it is done with.
        QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
            if (!effect->isPlaying()) effect->deleteLater();
        });
        effect->play();
    }

    int Ready() const override {
        return static_cast<int>(std::count_if(held_.begin(), held_.end(),
                                              [](const auto& e) { return e->status() == QSoundEffect::Ready; }));
    }

private:
    NoDeviceQuiet quiet_;  // first in, last out: the effects' sinks warn as they go, too
    std::array<std::unique_ptr<QSoundEffect>, 4> held_;
    QObject plays_;  // the effects playing now
};

}  // namespace
}  // namespace corvanda::ui

extern "C" Q_DECL_EXPORT corvanda::ui::SoundPlayer* CorvandaMakeSoundPlayer() {
    return new corvanda::ui::EffectPlayer;
}
