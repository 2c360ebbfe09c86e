#pragma once
// The per-user store of settings: texts addressed by section and key.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace corvanda {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or nothing when the key was never written.
    virtual std::optional<std::string> Read(std::string_view section, std::string_view key) const = 0;
    virtual void Write(std::string_view section, std::string_view key, std::string_view text) = 0;
};

// A store in memory, for tests and for a run whose real store cannot be used.
class MemorySettingsStore final : public SettingsStore {
public:
    std::optional<std::string> Read(std::string_view section, std::string_view key) const override;
    void Write(std::string_view section, std::string_view key, std::string_view text) override;
    using Address = std::pair<std::string, std::string>;  // section, key

    // Orders addresses by section, then key; transparent, so that a lookup by a pair of views
    // finds the entry without building strings.
    struct AddressOrder {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            const std::string_view as(a.first), bs(b.first);
            return as < bs || (as == bs && std::string_view(a.second) < std::string_view(b.second));
        }
    };
    const std::map<Address, std::string, AddressOrder>& Entries() const { return entries_; }

private:
    std::map<Address, std::string, AddressOrder> entries_;
};

}  // namespace corvanda
