#include "core/settings_store.h"

namespace corvanda {

std::optional<std::string> MemorySettingsStore::Read(std::string_view section, std::string_view key) const {
    const auto it = entries_.find(std::pair{section, key});
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

void MemorySettingsStore::Write(std::string_view section, std::string_view key, std::string_view text) {
    const auto it = entries_.find(std::pair{section, key});
    if (it != entries_.end()) {
        it->second.assign(text);
        return;
    }
    entries_.emplace(Address{std::string(section), std::string(key)}, std::string(text));
}

}  // namespace corvanda
