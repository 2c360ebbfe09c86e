#pragma once
// Test doubles for the engine's ports: a random source that plays back a script and a shell that
// records every call and answers from a script.

#include <deque>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/random_source.h"
#include "core/settings_store.h"
#include "core/shell.h"
#include "support/numbered_output.h"

namespace corvanda::testing {

// Plays back the given numbers; after them it sweeps every tile number in turn, so that a
// rejection loop always ends. Reseed changes nothing.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<float> script) : script_(std::move(script)) {}
    void Push(float r) { script_.push_back(r); }
    void Set(std::vector<float> script) { script_ = std::move(script); next_ = 0; }
    float Next() override {
        ++drawn;
        if (next_ < script_.size()) return script_[next_++];
        sweep_ = (sweep_ + 11) % 28;
        return (static_cast<float>(sweep_) + 0.5f) / 28.0f;
    }
    void Reseed() override { ++reseeds; }
    std::string State() const override {
        return std::to_string(next_) + " " + std::to_string(sweep_) + " " + std::to_string(drawn);
    }
    void Restore(const std::string& state) override {
        std::istringstream in(state);
        in >> next_ >> sweep_ >> drawn;
    }
    int drawn = 0;
    int reseeds = 0;

private:
    std::vector<float> script_;
    std::size_t next_ = 0;
    int sweep_ = 0;
};

// Numbers that deal the tiles with the given set numbers 1..28, in the order asked for.
inline std::vector<float> RandomForTiles(const std::vector<int>& numbers) {
    std::vector<float> r;
    for (int n : numbers) r.push_back((static_cast<float>(n) - 0.5f) / 28.0f);
    return r;
}

struct ShellCall {
    std::string kind;  // "notice", "ask", "sheet", "hide-sheet", "result", "busy", "arrow", "repaint", "timer"
    std::string text;
};

class FakeShell final : public Shell {
public:
    void ShowNotice(std::string_view text) override {
        calls.push_back({"notice", std::string(text)});
        if (onNotice) onNotice(text);
    }
    Answer Ask(std::string_view text, std::string_view title, Buttons buttons, Icon icon) override {
        calls.push_back({"ask", std::string(text)});
        lastTitle = std::string(title);
        lastButtons = buttons;
        lastIcon = icon;
        if (!answers.empty()) {
            const Answer a = answers.front();
            answers.pop_front();
            return a;
        }
        return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
    void ShowScoreSheet() override { calls.push_back({"sheet", ""}); }
    void HideScoreSheet() override { calls.push_back({"hide-sheet", ""}); }
    void ShowMatchResult(const MatchResult& r) override {
        calls.push_back({"result", std::to_string(r.playerTotal) + " - " + std::to_string(r.computerTotal)});
        lastResult = r;
    }
    void SetBusyPointer(bool busy) override { calls.push_back({busy ? "busy" : "arrow", ""}); }
    void Repaint() override { calls.push_back({"repaint", ""}); }
    void StartTimer1() override { calls.push_back({"timer", ""}); }

    std::vector<std::string> Notices() const { return Of("notice"); }
    std::vector<std::string> Asks() const { return Of("ask"); }
    int Count(const std::string& kind) const { return static_cast<int>(Of(kind).size()); }
    void Clear() { calls.clear(); }

    std::vector<ShellCall> calls;
    std::deque<Answer> answers;
    std::function<void(std::string_view)> onNotice;
    std::string lastTitle;
    Buttons lastButtons = Buttons::Ok;
    Icon lastIcon = Icon::None;
    MatchResult lastResult;

    std::vector<std::string> Of(const std::string& kind) const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.kind == kind) out.push_back(c.text);
        return out;
    }
};

// An in-memory store that notes each write among the shell's calls ("write", section/key), so
// that a test sees the order of the two.
class WriteNotingStore final : public SettingsStore {
public:
    explicit WriteNotingStore(FakeShell& shell) : shell_(shell) {}
    std::optional<std::string> Read(std::string_view section, std::string_view key) const override {
        return store_.Read(section, key);
    }
    void Write(std::string_view section, std::string_view key, std::string_view text) override {
        shell_.calls.push_back({"write", std::string(section) + "/" + std::string(key)});
        store_.Write(section, key, text);
    }

private:
    FakeShell& shell_;
    MemorySettingsStore store_;
};

}  // namespace corvanda::testing
