#pragma once
// The game keeps its small counts and codes as int, and its slots, pictures and cells as numbers
// of their own type (core/numbered.h); the arrays and lists they index are sized in their own
// unsigned (or, for Qt's, signed 64-bit) type. The one conversion between the two is written here.

#include <cstddef>
#include <type_traits>
#include <utility>

#include "core/numbered.h"

namespace corvanda {

// The type a container indexes by: its own size_type, or std::size_t for a built-in array.
template <typename Indexed>
struct IndexType {
    using type = std::size_t;
};
template <typename Indexed>
    requires requires { typename Indexed::size_type; }
struct IndexType<Indexed> {
    using type = typename Indexed::size_type;
};

template <typename Indexed>
constexpr decltype(auto) Item(Indexed&& values, int index) {
    return values[static_cast<typename IndexType<std::remove_cvref_t<Indexed>>::type>(index)];
}
template <typename Indexed, typename Tag, typename Rep>
constexpr decltype(auto) Item(Indexed&& values, Numbered<Tag, Rep> index) {
    return Item(std::forward<Indexed>(values), index.Number());
}

}  // namespace corvanda
