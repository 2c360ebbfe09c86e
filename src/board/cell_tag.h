#pragma once
// The role of a board cell: half of a free place ("Libres"), the open end of an arm ("Ultimo"
// followed by its value), or any other half of a laid tile (""). Held as two bytes rather than
// as text because every move scans the whole board for these roles; Text() gives the text form.

#include <cstdint>
#include <string>
#include <string_view>

namespace corvanda {

inline constexpr std::string_view kFreeTag = "Libres";
inline constexpr std::string_view kEndTag = "Ultimo";

class CellTag {
public:
    CellTag() = default;
    // From the text form; anything that is not a free place or an end is a laid half.
    CellTag(std::string_view text) {  // NOLINT: converting, so that tags read as their texts
        if (text == kFreeTag) {
            kind_ = Kind::Free;
        } else if (text.size() == kEndTag.size() + 1 && text.starts_with(kEndTag) && text.back() >= '0' &&
                   text.back() <= '9') {
            kind_ = Kind::End;
            value_ = static_cast<std::uint8_t>(text.back() - '0');
        }
    }
    CellTag(const char* text) : CellTag(std::string_view(text)) {}          // NOLINT
    CellTag(const std::string& text) : CellTag(std::string_view(text)) {}   // NOLINT

    static CellTag End(int value) {
        CellTag tag;
        tag.kind_ = Kind::End;
        tag.value_ = static_cast<std::uint8_t>(value);
        return tag;
    }

    bool IsFree() const { return kind_ == Kind::Free; }
    bool IsEnd() const { return kind_ == Kind::End; }
    int Value() const { return value_; }  // the end's value
    void clear() { *this = CellTag(); }

    std::string Text() const {
        if (IsFree()) return std::string(kFreeTag);
        if (IsEnd()) return std::string(kEndTag) + static_cast<char>('0' + value_);
        return {};
    }

    friend bool operator==(const CellTag&, const CellTag&) = default;
    friend bool operator==(const CellTag& tag, std::string_view text) { return tag == CellTag(text) && tag.Text() == text; }
    friend bool operator==(const CellTag& tag, const char* text) { return tag == std::string_view(text); }
    friend bool operator==(const CellTag& tag, const std::string& text) { return tag == std::string_view(text); }

private:
    enum class Kind : std::uint8_t { Laid, Free, End };
    Kind kind_ = Kind::Laid;
    std::uint8_t value_ = 0;
};


}  // namespace corvanda
