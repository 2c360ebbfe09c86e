#pragma once
// A whole number from 0 upwards of any length, kept as its decimal digits: the win and loss
// counts are texts in the store, and a text of any length must add up and divide exactly.

#include <optional>
#include <string>
#include <string_view>

namespace corvanda {

class WholeNumber {
public:
    WholeNumber() = default;
    explicit WholeNumber(unsigned small);

    // Digits only, with blanks around and a leading '+' allowed; leading zeros are dropped.
    static std::optional<WholeNumber> FromDigits(std::string_view text);

    const std::string& Text() const { return digits_; }
    bool IsZero() const { return digits_ == "0"; }

    WholeNumber operator+(const WholeNumber& other) const;
    WholeNumber Times(unsigned factor) const;
    friend bool operator==(const WholeNumber&, const WholeNumber&) = default;
    friend bool operator<(const WholeNumber& a, const WholeNumber& b);

private:
    std::string digits_ = "0";  // most significant first, no leading zero but for 0 itself
};

// part * 100 / whole to the nearest whole number, a half going to the even neighbour; whole is
// not zero and part at most whole, so the result is 0 to 100.
unsigned RoundedPercent(const WholeNumber& part, const WholeNumber& whole);

}  // namespace corvanda
