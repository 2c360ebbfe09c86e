#include "core/settings_store.h"

#include "core/settings.h"

namespace corvanda {

std::optional<double> SettingsStore::ReadNumber(std::string_view section, std::string_view key,
                                                std::optional<double> absent) const {
    const auto text = Read(section, key);
    return text ? ParseNumber(*text) : absent;
}

std::optional<std::string> MemorySettingsStore::Read(std::string_view section, std::string_view key) const {
    const auto it = entries_.find(std::pair{section, key});
    if (it == entries_.end()) return std::nullopt;
    return it->second.text;
}

std::optional<double> MemorySettingsStore::ReadNumber(std::string_view section, std::string_view key,
                                                      std::optional<double> absent) const {
    const auto it = entries_.find(std::pair{section, key});
    if (it == entries_.end()) return absent;
    return it->second.number;
}

void MemorySettingsStore::Write(std::string_view section, std::string_view key, std::string_view text) {
    auto it = entries_.find(std::pair{section, key});
    if (it == entries_.end()) it = entries_.emplace(Address{std::string(section), std::string(key)}, Entry{}).first;
    it->second.text.assign(text);
    it->second.number = ParseNumber(text);
}

std::map<MemorySettingsStore::Address, std::string> MemorySettingsStore::Entries() const {
    std::map<Address, std::string> sorted;
    for (const auto& [address, entry] : entries_) sorted.emplace(address, entry.text);
    return sorted;
}

}  // namespace corvanda
