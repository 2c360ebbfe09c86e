#include "ui/sounds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/settings.h"

namespace corvanda::ui {

QString DefaultSoundModule() {
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString beside = programDir.filePath(QStringLiteral("libcorvanda_sound.so"));
    if (QFileInfo::exists(beside)) return beside;
    return QDir::cleanPath(programDir.filePath(QStringLiteral(CORVANDA_SOUND_FROM_PROGRAM "/libcorvanda_sound.so")));
}

Sounds::Sounds(const SettingsStore& store, QString module) : store_(store), module_(std::move(module)) {}

Sounds::~Sounds() {
    // The player's code lives in the module: it goes first. The module itself stays loaded, as
    // Qt Multimedia's threads may still be winding down.
    player_.reset();
}

void Sounds::Play(Sound sound) {
    if (!SoundOn(store_)) return;
    if (!tried_) Load();
    if (player_) player_->Play(sound);
}

// One attempt: a module that is missing or broken leaves the game silent, not asking again at
// every tile.
void Sounds::Load() {
    tried_ = true;
    library_.setFileName(module_.isEmpty() ? DefaultSoundModule() : module_);
    const auto make = reinterpret_cast<MakeSoundPlayer>(library_.resolve(kMakeSoundPlayer));
    if (make) player_.reset(make());
}

}  // namespace corvanda::ui
