// The game's sound module: its four sounds, made at build time by tools/make_sounds and kept in
// the module's resources, played with Qt Multimedia. A machine without a sound device leaves each
// effect in its error state and plays nothing, without a message.

#include <QLoggingCategory>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>
#include <array>
#include <memory>

#include "ui/sound_player.h"

namespace corvanda::ui {
namespace {

constexpr std::array<const char*, 4> kFiles = {"qrc:/sounds/laid.wav", "qrc:/sounds/drawn.wav",
                                               "qrc:/sounds/won.wav", "qrc:/sounds/lost.wav"};

class EffectPlayer final : public SoundPlayer {
public:
    EffectPlayer() {
        // Qt Multimedia warns on every machine without a sound server; silence is the answer there.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia*=false"));
        for (std::size_t i = 0; i < kFiles.size(); ++i) {
            effects_[i] = std::make_unique<QSoundEffect>();
            effects_[i]->setSource(QUrl(QString::fromLatin1(kFiles[i])));
            effects_[i]->setVolume(0.6f);
        }
    }

    void Play(Sound sound) override {
        QSoundEffect& effect = *effects_[static_cast<std::size_t>(sound)];
        if (effect.status() == QSoundEffect::Error) return;
        effect.play();
    }

    int Ready() const override {
        return static_cast<int>(std::count_if(effects_.begin(), effects_.end(),
                                              [](const auto& e) { return e->status() == QSoundEffect::Ready; }));
    }

private:
    std::array<std::unique_ptr<QSoundEffect>, 4> effects_;
};

}  // namespace
}  // namespace corvanda::ui

extern "C" Q_DECL_EXPORT corvanda::ui::SoundPlayer* CorvandaMakeSoundPlayer() {
    return new corvanda::ui::EffectPlayer;
}
