/*
 * Adds, multiplies and compares whole numbers as strings of decimal digits, so the range of an
 * integer type sets no limit. Comparison rests on the digits having no leading zeros, which
 * FromDigits and Times strip and addition does not bring in. RoundedPercent builds on these
 * operations to find a percentage.
 */
#include "scoring/whole_number.h"

#include <algorithm>

namespace corvanda {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void DropLeadingZeros(std::string& digits) {
    const auto first = digits.find_first_not_of('0');
    // An all-zero text keeps its last digit: 000 becomes 0, not an empty string.
    digits.erase(0, first == std::string::npos ? digits.size() - 1 : first);
}

}  // namespace

WholeNumber::WholeNumber(unsigned small) : digits_(std::to_string(small)) {}

std::optional<WholeNumber> WholeNumber::FromDigits(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // all_of is true for an empty range, so the empty test is what rejects blanks or a lone plus
    // sign.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    WholeNumber number;
    number.digits_.assign(text);
    DropLeadingZeros(number.digits_);
    return number;
}

// Digit by digit from the right, as on paper.
WholeNumber WholeNumber::operator+(const WholeNumber& other) const {
    const std::string& a = digits_;
    const std::string& b = other.digits_;
    std::string sum;
    unsigned carry = 0;
    // The extra turn for a left-over carry adds the leading digit: 95 + 7 gives 2, 0, then 1,
    // reversed to 102.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        unsigned digit = carry;
        if (i < a.size()) digit += static_cast<unsigned>(a[a.size() - 1 - i] - '0');
        if (i < b.size()) digit += static_cast<unsigned>(b[b.size() - 1 - i] - '0');
        sum.push_back(static_cast<char>('0' + digit % 10));
        carry = digit / 10;
    }
    std::reverse(sum.begin(), sum.end());
    WholeNumber result;
    result.digits_ = std::move(sum);
    return result;
}

WholeNumber WholeNumber::Times(unsigned factor) const {
    std::string product;
    unsigned long long carry = 0;
    for (std::size_t i = 0; i < digits_.size() || carry; ++i) {
        unsigned long long digit = carry;
        if (i < digits_.size()) digit += static_cast<unsigned long long>(digits_[digits_.size() - 1 - i] - '0') * factor;
        product.push_back(static_cast<char>('0' + digit % 10));
        carry = digit / 10;
    }
    std::reverse(product.begin(), product.end());
    WholeNumber result;
    result.digits_ = std::move(product);
    // A factor of 0 has produced one 0 for each digit.
    DropLeadingZeros(result.digits_);
    return result;
}

bool operator<(const WholeNumber& a, const WholeNumber& b) {
    // Without leading zeros the longer text is the larger number; at equal length, text order is
    // number order.
    if (a.digits_.size() != b.digits_.size()) return a.digits_.size() < b.digits_.size();
    return a.digits_ < b.digits_;
}

// The quotient q is the largest with q * whole <= 100 * part; the rest is compared with half of
// whole by doubling both sides, so no division of long numbers is needed.
unsigned RoundedPercent(const WholeNumber& part, const WholeNumber& whole) {
    const WholeNumber scaled = part.Times(100);
    unsigned q = 0;
    while (q < 100 && !(scaled < whole.Times(q + 1))) ++q;
    const WholeNumber twiceScaled = scaled.Times(2);
    const WholeNumber halfway = whole.Times(2 * q + 1);  // (q + 1/2) * whole, doubled
    // For 1 of 8, q is 12 and both sides are 200; 12 is even and stays. For 7 of 8, q is 87 and
    // both sides are 1400, so it becomes 88.
    if (halfway < twiceScaled || (twiceScaled == halfway && q % 2 == 1)) ++q;
    return q;
}

}  // namespace corvanda
