#pragma once
// The per-user settings store on QSettings: the registry on Windows, the user's config folder elsewhere.

#include <QSettings>
#include <QString>
#include <map>

#include "core/settings_store.h"

namespace corvanda {

class QtSettingsStore final : public SettingsStore {
public:
    // The store of organisation and application "Corvanda" in the platform's native format.
    QtSettingsStore();
    // An INI file at `iniPath`, so that tests never touch the user's own settings.
    explicit QtSettingsStore(const QString& iniPath);

    std::optional<std::string> Read(std::string_view section, std::string_view key) const override;
    void Write(std::string_view section, std::string_view key, std::string_view text) override;

    // True while some write of this run could not reach the disk and lives in memory only.
    bool HoldsUnsavedTexts() const { return !unsaved_.empty(); }

private:
    static QString Address(std::string_view section, std::string_view key);
    mutable QSettings settings_;  // sync() before a read picks up what another copy of the game wrote
    // Writes the store could not save (a read-only or unreadable file, a folder that cannot be
    // made): the game keeps them for the rest of the run and reads them first.
    std::map<QString, std::string> unsaved_;
};

}  // namespace corvanda
