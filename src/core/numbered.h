#pragma once
// A number that says what it numbers: a hand slot, a picture of the hand, a board cell. Each is
// its own type (told apart by its Tag), so that one passed where another is wanted does not
// build. Only what stepping along them needs is offered; layout code that computes with the
// number takes it out with Number().

#include <compare>
#include <cstdint>

namespace corvanda {

template <typename Tag, typename Rep = int>
class Numbered {
public:
    constexpr Numbered() = default;
    constexpr explicit Numbered(int number) : number_(static_cast<Rep>(number)) {}

    constexpr int Number() const { return number_; }

    constexpr Numbered& operator++() {
        ++number_;
        return *this;
    }
    constexpr Numbered& operator--() {
        --number_;
        return *this;
    }
    friend constexpr Numbered operator+(Numbered n, int steps) { return Numbered(n.Number() + steps); }
    friend constexpr Numbered operator-(Numbered n, int steps) { return Numbered(n.Number() - steps); }

    friend constexpr bool operator==(Numbered, Numbered) = default;
    friend constexpr auto operator<=>(Numbered, Numbered) = default;

private:
    Rep number_ = 0;
};

}  // namespace corvanda
