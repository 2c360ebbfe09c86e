#pragma once
// The game's sounds, played while "Sonido" is on. The sound module, and Qt Multimedia behind it,
// are loaded when the first sound is to play, so that start-up does not pay for them; where the
// module cannot be loaded, or no sound device answers, the game plays silently and says nothing.

#include <QLibrary>
#include <QString>
#include <memory>

#include "core/settings_store.h"
#include "ui/sound_player.h"

namespace corvanda::ui {

class Sounds {
public:
    // `module`: the sound module's file; by default the one beside the executable, or the
    // installed one.
    explicit Sounds(const SettingsStore& store, QString module = {});
    ~Sounds();
    Sounds(const Sounds&) = delete;
    Sounds& operator=(const Sounds&) = delete;

    void Play(Sound sound);
    // The module is loaded (a sound was asked for with "Sonido" on) and gave a player.
    bool Loaded() const { return player_ != nullptr; }
    // Sounds read and ready to play.
    int Ready() const { return player_ ? player_->Ready() : 0; }

private:
    void Load();

    const SettingsStore& store_;
    QString module_;
    bool tried_ = false;
    QLibrary library_;
    std::unique_ptr<SoundPlayer> player_;
};

// Where the sound module is looked for: beside the executable, then where it is installed.
QString DefaultSoundModule();

}  // namespace corvanda::ui
