/*
 * Gives stores a default way to read numbers and implements the one held in memory. That store
 * appends entries to a vector and finds them through a hash table of entry numbers, with 0 marking
 * an empty slot. Reads and writes both go through Find; a write that finds nothing adds the entry
 * and links it into the table. Entries are never removed, so their indexes stay valid and no gap
 * opens in a probe chain.
 */
#include "core/settings_store.h"

#include <algorithm>

#include "core/settings.h"

namespace corvanda {

// Parses the text afresh on each call. `absent` does not stand in for a stored text that is not
// numeric.
std::optional<double> SettingsStore::ReadNumber(std::string_view section, std::string_view key,
                                                std::optional<double> absent) const {
    const auto text = Read(section, key);
    return text ? ParseNumber(*text) : absent;
}

namespace {

// Keys are a few characters long: a plain loop beats a call to memcmp.
inline bool Same(const std::string& stored, std::string_view wanted) {
    // Equal lengths are what allow the loop to index both texts with one counter.
    if (stored.size() != wanted.size()) return false;
    for (std::size_t i = 0; i < wanted.size(); ++i)
        if (stored[i] != wanted[i]) return false;
    return true;
}

}  // namespace

std::size_t MemorySettingsStore::Find(const SettingAddress& a) const {
    // The table starts at 64 slots and only doubles, so masking equals taking the remainder: hash
    // 70 starts at slot 6.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = a.hash & mask;; i = (i + 1) & mask) {
        const std::uint16_t slot = slots_[i];
        if (slot == 0) return kNone;
        const Entry& e = entries_[slot - 1u];
        if (Same(e.key, a.key) && Same(e.section, a.section)) return slot - 1u;
    }
}

void MemorySettingsStore::Grow() {
    // Old positions are useless once the mask widens: hash 70 moves from slot 6 of 64 to slot 70
    // of 128. The entries themselves stay where they are.
    slots_.assign(slots_.size() * 2, 0);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t n = 0; n < entries_.size(); ++n) {
        std::size_t i = AddressHash(entries_[n].section, entries_[n].key) & mask;
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = static_cast<std::uint16_t>(n + 1);
    }
}

std::optional<std::string> MemorySettingsStore::Read(std::string_view section, std::string_view key) const {
    return Read(At(section, key));
}

std::optional<double> MemorySettingsStore::ReadNumber(std::string_view section, std::string_view key,
                                                      std::optional<double> absent) const {
    return ReadNumber(At(section, key), absent);
}

std::optional<std::string> MemorySettingsStore::Read(const SettingAddress& a) const {
    const std::size_t n = Find(a);
    if (n == kNone) return std::nullopt;
    return entries_[n].text;
}

std::optional<double> MemorySettingsStore::ReadNumber(const SettingAddress& a, std::optional<double> absent) const {
    const std::size_t n = Find(a);
    // A stored text that is not numeric returns its empty number, not `absent`.
    return n == kNone ? absent : entries_[n].number;
}

void MemorySettingsStore::Write(std::string_view section, std::string_view key, std::string_view text) {
    const SettingAddress address = At(section, key);
    std::size_t n = Find(address);
    if (n == kNone) {
        // Kept at most half full, so that a probe always ends at an empty slot.
        if (2 * (entries_.size() + 1) > slots_.size()) Grow();
        // The 33rd entry is the first to make 64 slots grow, as 2 * 33 exceeds 64. Growing comes
        // before the entry is added, so Grow links only the old ones.
        n = entries_.size();
        entries_.push_back({std::string(section), std::string(key), {}, {}});
        // The probe starts again from the hash because Grow may have changed the mask.
        std::size_t i = address.hash & (slots_.size() - 1);
        while (slots_[i] != 0) i = (i + 1) & (slots_.size() - 1);
        slots_[i] = static_cast<std::uint16_t>(n + 1);
    }
    // Text and number must change together, since ReadNumber answers from the number without
    // looking at the text.
    entries_[n].text.assign(text);
    entries_[n].number = ParseNumber(text);
}

std::map<MemorySettingsStore::Address, std::string> MemorySettingsStore::Entries() const {
    std::map<Address, std::string> sorted;
    // Write reuses the entry of a known address, so no two entries compete for the same place in
    // the map.
    for (const Entry& e : entries_) sorted.emplace(Address{e.section, e.key}, e.text);
    return sorted;
}

}  // namespace corvanda
