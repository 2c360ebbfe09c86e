#include "computer/choose_tile.h"

#include <algorithm>

namespace corvanda {
namespace {

int PipSum(Tile t) { return t.Low + t.High; }

int Easy(int n, RandomSource& random) {
    const float r = random.Next();
    return std::clamp(static_cast<int>(static_cast<float>(n) * r + 1.0f), 1, n);
}

// Positions whose exposed value the computer holds most of itself.
std::vector<int> PrimaryTies(const ChoiceInput& in) {
    const std::array<int, 7> own = OwnValueCount(in.hand);
    int best = -1;
    std::vector<int> ties;
    for (int i = 1; i <= static_cast<int>(in.candidates.size()); ++i) {
        const int s = own[ExposedValue(in.hand[in.candidates[i - 1]], in.e1, in.e2)];
        if (s == best) ties.push_back(i);
        if (s > best) {
            best = s;
            ties.assign(1, i);
        }
    }
    return ties;
}

int MediumTieBreak(const ChoiceInput& in, const std::vector<int>& ties) {
    int choice = ties.front();
    for (int i : ties)
        if (PipSum(in.hand[in.candidates[i - 1]]) > PipSum(in.hand[in.candidates[choice - 1]])) choice = i;
    return choice;
}

int HardTieBreak(const ChoiceInput& in, const std::vector<int>& ties) {
    const std::array<int, 7> own = OwnValueCount(in.hand);
    int choice = 0;
    int key = 0;
    for (int i : ties) {
        const Tile t = in.hand[in.candidates[i - 1]];
        const int v = ExposedValue(t, in.e1, in.e2);
        const int known = in.played[v] + own[v];
        if (known == key && choice != 0 && PipSum(t) < PipSum(in.hand[in.candidates[choice - 1]])) choice = i;
        if (known > key) {
            key = known;
            choice = i;
        }
    }
    return choice != 0 ? choice : ties.front();
}

}  // namespace

int ExposedValue(Tile t, int e1, int e2) {
    if (e1 == t.Low) return t.High;
    if (e1 == t.High) return t.Low;
    if (e2 == t.Low) return t.High;
    return t.Low;
}

std::array<int, 7> OwnValueCount(const Hand& hand) {
    std::array<int, 7> count{};
    for (int s = 1; s <= kHandSlots && !hand[s].IsEmpty(); ++s) {
        count[hand[s].Low] += 1;
        if (!hand[s].IsDouble()) count[hand[s].High] += 1;
    }
    return count;
}

int ChooseTile(const ChoiceInput& in, RandomSource& random) {
    const int n = static_cast<int>(in.candidates.size());
    // A difficulty the program never writes (such as "10", which passes the start-up check)
    // plays as easy rather than choosing nothing.
    if (in.difficulty != "2" && in.difficulty != "3") return Easy(n, random);
    const std::vector<int> ties = PrimaryTies(in);
    if (ties.size() == 1) return ties.front();
    return in.difficulty == "2" ? MediumTieBreak(in, ties) : HardTieBreak(in, ties);
}

}  // namespace corvanda
