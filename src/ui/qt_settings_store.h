#pragma once
// The per-user settings store on QSettings: the registry on Windows, the user's config folder elsewhere.

#include <QSettings>
#include <QString>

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

private:
    static QString Address(std::string_view section, std::string_view key);
    QSettings settings_;
};

}  // namespace corvanda
