#pragma once
// Slots, pictures and cells written as their numbers, in failure messages and gtest's printing.

#include <ostream>

#include "core/numbered.h"

namespace corvanda {

template <typename Tag, typename Rep>
std::ostream& operator<<(std::ostream& out, Numbered<Tag, Rep> n) {
    return out << n.Number();
}

}  // namespace corvanda
