#include "ui/qt_settings_store.h"

#include <QStringList>
#include <QVariant>

namespace corvanda {

namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QtSettingsStore::QtSettingsStore()
    : settings_(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Corvanda"), QStringLiteral("Corvanda")) {}

QtSettingsStore::QtSettingsStore(const QString& iniPath) : settings_(iniPath, QSettings::IniFormat) {}

// "section/key" is QSettings' own spelling of a key inside a group.
QString QtSettingsStore::Address(std::string_view section, std::string_view key) {
    return FromUtf8(section) + QLatin1Char('/') + FromUtf8(key);
}

std::optional<std::string> QtSettingsStore::Read(std::string_view section, std::string_view key) const {
    const QString address = Address(section, key);
    if (const auto kept = unsaved_.find(address); kept != unsaved_.end()) return kept->second;
    settings_.sync();  // cheap when the file has not changed; otherwise another copy wrote to it
    const QVariant value = settings_.value(address);
    if (!value.isValid()) return std::nullopt;
    // A hand-edited INI line with an unquoted comma reads back as a list; keep its text whole.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QLatin1Char(',')).toStdString();
    return value.toString().toStdString();
}

void QtSettingsStore::Write(std::string_view section, std::string_view key, std::string_view text) {
    const QString address = Address(section, key);
    settings_.setValue(address, FromUtf8(text));
    settings_.sync();  // on disk at once, so that nothing is lost if the program ends abruptly
    if (settings_.status() == QSettings::NoError)
        unsaved_.erase(address);
    else
        unsaved_[address] = std::string(text);
}

}  // namespace corvanda
