#pragma once
// The per-user store of settings: texts addressed by section and key.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <cstdint>
#include <utility>
#include <vector>

namespace corvanda {

// Where a setting lives, with the hash of its address worked out once when the address is a
// constant: the options are read at the moment of use, many times a hand.
struct SettingAddress {
    std::string_view section;
    std::string_view key;
    std::size_t hash = 0;
};

// The lengths and the first, middle and last characters tell the game's own keys apart ("F1T"
// and "F4T", "W1" and "L1", "0" and "1"); the rare collision costs one more probe.
constexpr std::size_t AddressHash(std::string_view section, std::string_view key) {
    const auto ends = [](std::string_view t) -> std::size_t {
        if (t.empty()) return 0;
        return (static_cast<std::size_t>(static_cast<unsigned char>(t.front())) << 8 |
                static_cast<unsigned char>(t.back())) ^
               static_cast<std::size_t>(static_cast<unsigned char>(t[t.size() / 2])) << 3;
    };
    const std::size_t h = ends(key) ^ key.size() << 16 ^ ends(section) << 20 ^ section.size() << 28;
    return (h * 0x9E3779B97F4A7C15ull) >> 48;
}

constexpr SettingAddress At(std::string_view section, std::string_view key) {
    return {section, key, AddressHash(section, key)};
}

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or nothing when the key was never written.
    virtual std::optional<std::string> Read(std::string_view section, std::string_view key) const = 0;
    virtual void Write(std::string_view section, std::string_view key, std::string_view text) = 0;
    // The stored text read as a number by the one numeric rule (nothing when it is not numeric),
    // or `absent` when the key has no text. A store may keep the number beside the text.
    virtual std::optional<double> ReadNumber(std::string_view section, std::string_view key,
                                             std::optional<double> absent) const;
    // The same by an address whose hash is known.
    virtual std::optional<std::string> Read(const SettingAddress& a) const { return Read(a.section, a.key); }
    virtual std::optional<double> ReadNumber(const SettingAddress& a, std::optional<double> absent) const {
        return ReadNumber(a.section, a.key, absent);
    }
};

// A store in memory, for tests and for a run whose real store cannot be used.
class MemorySettingsStore final : public SettingsStore {
public:
    std::optional<std::string> Read(std::string_view section, std::string_view key) const override;
    void Write(std::string_view section, std::string_view key, std::string_view text) override;
    std::optional<double> ReadNumber(std::string_view section, std::string_view key,
                                     std::optional<double> absent) const override;
    std::optional<std::string> Read(const SettingAddress& a) const override;
    std::optional<double> ReadNumber(const SettingAddress& a, std::optional<double> absent) const override;

    using Address = std::pair<std::string, std::string>;  // section, key
    // Every entry, in order of section and key.
    std::map<Address, std::string> Entries() const;
    bool Empty() const { return entries_.empty(); }

private:
    struct Entry {
        std::string section;
        std::string key;
        std::string text;
        std::optional<double> number;  // the text by the numeric rule, kept beside it
    };
    // Every option is read from the store at the moment it is used, many times a hand, so the
    // lookup is an open-addressed table over a few characters of the address: no strings are
    // built and nothing is divided.
    static constexpr std::size_t kNone = SIZE_MAX;
    std::size_t Find(const SettingAddress& a) const;  // index of the entry, or kNone
    void Grow();

    std::vector<Entry> entries_;
    std::vector<std::uint16_t> slots_ = std::vector<std::uint16_t>(64, 0);  // entry index + 1; 0 empty
};

}  // namespace corvanda
