#pragma once
// The per-user store of settings: texts addressed by section and key.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace corvanda {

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
};

// A store in memory, for tests and for a run whose real store cannot be used.
class MemorySettingsStore final : public SettingsStore {
public:
    std::optional<std::string> Read(std::string_view section, std::string_view key) const override;
    void Write(std::string_view section, std::string_view key, std::string_view text) override;
    std::optional<double> ReadNumber(std::string_view section, std::string_view key,
                                     std::optional<double> absent) const override;

    using Address = std::pair<std::string, std::string>;  // section, key
    // Every entry, in order of section and key.
    std::map<Address, std::string> Entries() const;

private:
    // Lookups by a pair of views, without building strings: every option is read from the store
    // at the moment it is used, many times a hand.
    struct AddressHash {
        using is_transparent = void;
        template <typename A>
        std::size_t operator()(const A& a) const {
            std::size_t h = 14695981039346656037ull;  // FNV-1a over section, a separator, key
            for (const char c : std::string_view(a.first)) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
            h = (h ^ 0xff) * 1099511628211ull;
            for (const char c : std::string_view(a.second)) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
            return h;
        }
    };
    struct AddressEqual {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            return std::string_view(a.first) == std::string_view(b.first) &&
                   std::string_view(a.second) == std::string_view(b.second);
        }
    };
    struct Entry {
        std::string text;
        std::optional<double> number;  // the text by the numeric rule, kept beside it
    };
    std::unordered_map<Address, Entry, AddressHash, AddressEqual> entries_;
};

}  // namespace corvanda
