#pragma once
// A record of what a game did, hand by hand: lines of text, each hand folded into a digest, and
// the lines of one chosen hand kept whole so that a difference can be read.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace corvanda::testing {

class Trace {
public:
    explicit Trace(long keepHand = -1) : keepHand_(keepHand) {}

    // Lines from now on belong to hand `hand` (counted from 0 over the whole run).
    void BeginHand(long hand) {
        while (static_cast<long>(digests_.size()) <= hand) digests_.push_back(kOffset);
        hand_ = hand;
    }

    void Line(const std::string& text) {
        if (currentHand) BeginHand(currentHand());
        if (hand_ < 0) return;
        std::uint64_t& h = digests_[static_cast<std::size_t>(hand_)];
        for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * kPrime;
        h = (h ^ '\n') * kPrime;
        if (hand_ == keepHand_) printed_ += text + '\n';
    }

    std::vector<std::string> Digests() const {
        std::vector<std::string> out;
        char buffer[17];
        for (const std::uint64_t d : digests_) {
            std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(d));
            out.emplace_back(buffer);
        }
        return out;
    }
    const std::string& Printed() const { return printed_; }

    // Where each line goes: the hand in play when it is written.
    std::function<long()> currentHand;

private:
    static constexpr std::uint64_t kOffset = 0xcbf29ce484222325ull;  // FNV-1a
    static constexpr std::uint64_t kPrime = 0x100000001b3ull;
    std::vector<std::uint64_t> digests_;
    long hand_ = -1;
    long keepHand_;
    std::string printed_;
};

inline bool WriteDigests(const Trace& trace, const char* path) {
    std::ofstream out(path);
    for (const std::string& d : trace.Digests()) out << d << '\n';
    return static_cast<bool>(out);
}

inline std::vector<std::string> ReadDigests(const char* path) {
    std::ifstream in(path);
    std::vector<std::string> digests;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) digests.push_back(line);
    return digests;
}

}  // namespace corvanda::testing
