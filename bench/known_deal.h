#pragma once
// The window tests' deal, for the window benchmarks: no doubles, so the computer's 5-6 opens and
// the person moves first; the person's 1-5 (slot 4, pictures 7 and 8) fits the left free place,
// cell 2, and the computer then holds 1-3 and 1-4 against the open 1, so it answers with a tile.

#include <vector>

namespace corvanda::bench {

inline const std::vector<int> kDeal = {2, 27, 3, 6, 4, 10, 12, 11, 16, 15, 5, 20, 9, 17};
inline constexpr int kFittingPicture = 7;
inline constexpr int kLeftFreeCell = 2;

}  // namespace corvanda::bench
