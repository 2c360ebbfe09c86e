#pragma once
// The per-user store of settings: texts addressed by section and key.

#include <map>
#include <optional>
#include <string>
#include <string_view>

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
    const std::map<std::string, std::string>& Entries() const { return entries_; }

private:
    static std::string Address(std::string_view section, std::string_view key);
    std::map<std::string, std::string> entries_;  // "section/key" -> text
};

}  // namespace corvanda
