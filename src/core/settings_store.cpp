#include "core/settings_store.h"

namespace corvanda {

std::string MemorySettingsStore::Address(std::string_view section, std::string_view key) {
    std::string address(section);
    address += '/';
    address += key;
    return address;
}

std::optional<std::string> MemorySettingsStore::Read(std::string_view section, std::string_view key) const {
    const auto it = entries_.find(Address(section, key));
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

void MemorySettingsStore::Write(std::string_view section, std::string_view key, std::string_view text) {
    entries_[Address(section, key)] = std::string(text);
}

}  // namespace corvanda
