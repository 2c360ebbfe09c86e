#pragma once
// The per-user settings store: an INI file in the user's config folder, in QSettings' spelling.
//
// The file is handled here rather than by QSettings, which waits for its lock file without end,
// opens a FIFO and blocks on it, saves over whatever a link points to (a device node included)
// and stops reading at the first unclosed quote, after which its next save drops the rest. Here
// the file is opened only when it is a regular file (or a link to one), the lock is waited for a
// bounded time, every readable line is read, a damaged file is kept aside before it is first
// written over, and every save goes through QSaveFile, so that the file is always whole.

#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <string>

#include "core/settings_store.h"
#include "core/settings_text.h"

namespace corvanda {

class QtSettingsStore final : public SettingsStore {
public:
    // The game's own file, "Corvanda/Corvanda.conf" in the user's config folder.
    QtSettingsStore();
    // An INI file at `iniPath`, so that tests never touch the user's own settings.
    explicit QtSettingsStore(const QString& iniPath);

    std::optional<std::string> Read(std::string_view section, std::string_view key) const override;
    void Write(std::string_view section, std::string_view key, std::string_view text) override;

    // True while some write of this run could not reach the disk and lives in memory only.
    bool HoldsUnsavedTexts() const { return !unsaved_.empty(); }

    // The game's settings file: under $XDG_CONFIG_HOME when that is an absolute path (the XDG
    // rules say to ignore a relative one), else under ~/.config.
    static QString DefaultPath();

    // How long a write waits for another copy's lock before it keeps its text in memory.
    static constexpr int kLockWaitMs = 400;

private:
    void Reload() const;
    bool Save();
    bool KeepDamaged(const std::string& bytes);

    QString path_;
    mutable SettingsText cache_;  // the file as last read; read again whenever it changes on disk
    mutable std::string stamp_;   // identifies the version of the file that cache_ holds
    mutable bool loaded_ = false;
    // A write the store could not save (an unwritable or odd file, a folder that cannot be made,
    // a lock that stays taken): the game keeps it for the rest of the run, reads it first and
    // tries to save it again with the next write. A count keeps the number it was changed from,
    // so that it is saved as the change it was, on the count as another copy of the game may
    // have left it meanwhile.
    struct Unsaved {
        std::string text;
        std::optional<std::string> countWas;
    };
    std::string Saved(const Unsaved& u, const std::string* onDisk) const;
    std::map<std::pair<std::string, std::string>, Unsaved> unsaved_;
    // Damaged contents already kept beside the file in this run.
    std::string keptDamaged_;
};

}  // namespace corvanda
