#pragma once
// The engine keeps its small counts, codes and places as int; the arrays they index are sized
// in std::size_t. The one conversion between the two is written here.

#include <cstddef>

namespace corvanda {

template <typename Indexed>
constexpr decltype(auto) Item(Indexed&& values, int index) {
    return values[static_cast<std::size_t>(index)];
}

}  // namespace corvanda
