/*
 * Turns the raw bytes of a settings file into section, key and value entries, and turns such
 * entries back into text. Reading brings the bytes to UTF-8, cuts them into lines, tracks the
 * current section and undoes the escapes before storing through Set; writing groups the entries by
 * section and applies the opposite escapes. The two directions must agree, so a change to one
 * escape needs its counterpart on the other side. Lookups go through an index of positions in the
 * entry list, so an entry added other than through Set is not found.
 */
#include "core/settings_text.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace corvanda {
namespace {

// Spreads the code point over one to four bytes, six bits in each byte after the first. U+00E9
// takes two: 0xC0 | 3 gives C3 and 0x80 | 0x29 gives A9. The range is not checked here; the
// callers keep c at or below 0x10FFFF.
void AppendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A lone surrogate or an odd last byte becomes U+FFFD and marks the text damaged.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian, bool& damaged) {
    std::string out;
    out.reserve(bytes.size() / 2);
    // Reads bytes i and i + 1 without a bounds check, so the caller tests the range first. The
    // casts to unsigned char keep a byte above 0x7F from turning negative before the shift.
    auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<std::uint32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        std::uint32_t c = unit(i);
        // A pair needs all four bytes present, hence i + 3. D83D DE00 gives 0x10000 + (0x3D << 10)
        // + 0x200 = 0x1F600, and the extra step of i skips the second half.
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
            damaged = true;
        }
        AppendUtf8(out, c);
    }
    // The loop moves two bytes at a time, so i stops short of the end just when the length is odd.
    if (i < bytes.size()) {
        AppendUtf8(out, 0xFFFD);
        damaged = true;
    }
    return out;
}

// The text as UTF-8, and whether it had to be converted (which marks the file for keeping aside).
std::string AsUtf8(std::string_view bytes, bool& converted) {
    // Past the end this gives 0x100, which no byte can equal, so texts shorter than four bytes go
    // through the tests below without separate length checks.
    const auto at = [&](std::size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0x100u; };
    // Returns before `converted` is set: a UTF-8 mark is dropped without marking the file.
    if (at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) return std::string(bytes.substr(3));
    bool bigEndian = false;
    if (at(0) == 0xFF && at(1) == 0xFE) {
        bytes.remove_prefix(2);
    } else if (at(0) == 0xFE && at(1) == 0xFF) {
        bytes.remove_prefix(2);
        bigEndian = true;
    } else if (at(0) != 0 && at(0) < 0x80 && at(1) == 0 && at(2) != 0 && at(3) == 0) {
        // UTF-16 little-endian without a mark: ASCII characters with a zero byte after each.
    } else if (at(0) == 0 && at(1) != 0 && at(1) < 0x80 && at(2) == 0 && at(3) != 0) {
        bigEndian = true;
    } else {
        return std::string(bytes);
    }
    converted = true;
    // Bad units need no report of their own, since `converted` has already marked the file.
    bool ignored = false;
    return Utf16ToUtf8(bytes, bigEndian, ignored);
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Takes either case, because keys are written with capital hex digits and values with small ones.
// The -1 for other characters is also how callers find the end of a number.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// QSettings' spelling of a key or section name: %XX and %UXXXX for characters outside
// letters, digits, '_', '-' and '.', and '\' for the group separator '/'.
std::string UnescapeKey(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // %U takes four digits after the letter, plain % takes two. The choice matters only when
        // s[i] is '%', which is tested below.
        const std::size_t digits = (i + 1 < s.size() && s[i + 1] == 'U') ? 4 : 2;
        const std::size_t from = i + 1 + (digits == 4 ? 1 : 0);
        if (s[i] == '%' && from + digits <= s.size()) {
            std::uint32_t c = 0;
            bool hex = true;
            for (std::size_t d = 0; d < digits && hex; ++d) {
                const int v = HexDigit(s[from + d]);
                hex = v >= 0;
                c = c * 16 + static_cast<std::uint32_t>(std::max(v, 0));
            }
            // For "%20" `from` is 1 and c becomes 0x20; i moves to 2 and the loop steps past the
            // escape. If a digit is bad or missing, the '%' stays as an ordinary character and the
            // text after it is read normally.
            if (hex) {
                AppendUtf8(out, c);
                i = from + digits - 1;
                continue;
            }
        }
        out += s[i] == '\\' ? '/' : s[i];
    }
    return out;
}

// The reverse of UnescapeKey: "a b/c" becomes "a%20b\c". A real backslash is written as %5C,
// because a bare one would come back as '/'.
void AppendEscapedKey(std::string& out, std::string_view key) {
    static const char hex[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < key.size(); ++i) {
        const auto c = static_cast<unsigned char>(key[i]);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
            c == '.') {
            out += static_cast<char>(c);
        } else if (c == '/') {
            out += '\\';
        } else if (c >= 0x80) {
            out += static_cast<char>(c);  // UTF-8 as it stands, so that every byte comes back
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
}

// Present means the output was filled. Absent is a readable line that holds no value, so it is
// skipped without blame. Damaged makes the parser mark the whole file.
enum class ValueState { Present, Absent, Damaged };

// One value as QSettings writes it: quoted stretches, backslash escapes, commas between the items
// of a list (joined again with ','), ';' starting a comment, and '@' forms for other types.
ValueState UnescapeValue(std::string_view s, std::string& out) {
    std::vector<std::string> items;
    // Unquoted blanks wait in `spaces` until another character or a quote follows. Inner blanks
    // thus survive while those before a comma, a comment or the end are lost: `a  b ;c` gives "a
    // b".
    std::string item, spaces;
    bool quoted = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            // A quote only switches the mode and adds nothing itself. While it is open, ';', ','
            // and blanks are ordinary characters, and backslash escapes still work.
            quoted = !quoted;
            item += spaces;
            spaces.clear();
            continue;
        }
        if (!quoted && c == ';') break;
        if (!quoted && c == ',') {
            items.push_back(item);
            item.clear();
            spaces.clear();
            while (i + 1 < s.size() && IsSpace(s[i + 1])) ++i;
            continue;
        }
        if (!quoted && IsSpace(c)) {
            if (!item.empty()) spaces += c;
            continue;
        }
        item += spaces;
        spaces.clear();
        if (c != '\\') {
            item += c;
            continue;
        }
        if (++i == s.size()) return ValueState::Damaged;  // would join the next line
        const char e = s[i];
        switch (e) {
            case 'a': item += '\a'; break;
            case 'b': item += '\b'; break;
            case 'f': item += '\f'; break;
            case 'n': item += '\n'; break;
            case 'r': item += '\r'; break;
            case 't': item += '\t'; break;
            case 'v': item += '\v'; break;
            case 'x': {
                std::uint32_t code = 0;
                std::size_t n = 0;
                // The digits have no fixed count, so the run ends at the first character that is
                // not hex. Stopping once the code passes 0x10FFFF keeps it from overflowing, and
                // the test after the loop rejects it.
                while (i + 1 < s.size() && HexDigit(s[i + 1]) >= 0 && code <= 0x10FFFF) {
                    code = code * 16 + static_cast<std::uint32_t>(HexDigit(s[++i]));
                    ++n;
                }
                if (n == 0 || code > 0x10FFFF) return ValueState::Damaged;
                AppendUtf8(item, code);
                break;
            }
            default:
                if (e >= '0' && e <= '7') {
                    std::uint32_t code = static_cast<std::uint32_t>(e - '0');
                    // The same open-ended run in octal. With the bound at 0xFFFF the largest
                    // result is 0x7FFFF, still within the range of UTF-8.
                    while (i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '7' && code <= 0xFFFF)
                        code = code * 8 + static_cast<std::uint32_t>(s[++i] - '0');
                    AppendUtf8(item, code);
                } else {
                    item += e;  // \" \' \? \\ and any other character stand for themselves
                }
        }
    }
    if (quoted) return ValueState::Damaged;  // an unclosed quote would run on into the next lines
    // At least one unquoted comma was met, so the last item is still waiting in `item`. It is
    // added even when empty: `a, b` gives "a,b" and `a,` gives "a,".
    if (!items.empty()) {
        items.push_back(item);
        out.clear();
        for (std::size_t k = 0; k < items.size(); ++k) out += (k ? "," : "") + items[k];
        return ValueState::Present;
    }
    std::string_view v(item);
    if (v == "@Invalid()") return ValueState::Absent;
    // A doubled '@' stands for a text that begins with one. For the typed forms the numbers are
    // the prefix length and the prefix plus the closing bracket: "@ByteArray(abc)" has 15
    // characters, so 3 are taken from position 11.
    if (v.starts_with("@@")) {
        v.remove_prefix(1);
    } else if (v.starts_with("@ByteArray(") && v.ends_with(")")) {
        v = v.substr(11, v.size() - 12);
    } else if (v.starts_with("@String(") && v.ends_with(")")) {
        v = v.substr(8, v.size() - 9);
    }
    out = std::string(v);
    return ValueState::Present;
}

// The reverse of UnescapeValue for a single text. A comma in the value puts the whole of it in
// quotes, so that it is not split into a list on reading.
void AppendEscapedValue(std::string& out, std::string_view value) {
    static const char hex[] = "0123456789abcdef";
    std::string text;
    if (value.starts_with('@')) text += '@';  // so that it is not read as a type
    bool needsQuotes = false;
    bool escapeIfHex = false;  // after \x.. or \0 a hex digit would be read as part of the number
    for (const char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == ';' || c == ',' || c == '=') needsQuotes = true;
        // The flag stays set after this branch, since the escape just written is open-ended too.
        // Byte 1 followed by "ab" becomes \x01\x61\x62; with a plain 'b' the last number would be
        // read as 0x61b.
        if (escapeIfHex && HexDigit(ch) >= 0) {
            text += "\\x";
            text += hex[c >> 4];
            text += hex[c & 0xF];
            continue;
        }
        escapeIfHex = false;
        switch (c) {
            case '\0': text += "\\0"; escapeIfHex = true; break;
            case '\a': text += "\\a"; break;
            case '\b': text += "\\b"; break;
            case '\f': text += "\\f"; break;
            case '\n': text += "\\n"; break;
            case '\r': text += "\\r"; break;
            case '\t': text += "\\t"; break;
            case '\v': text += "\\v"; break;
            case '"':
            case '\\':
                text += '\\';
                text += ch;
                break;
            default:
                if (c < 0x20) {
                    text += "\\x";
                    text += hex[c >> 4];
                    text += hex[c & 0xF];
                    escapeIfHex = true;
                } else {
                    text += ch;
                }
        }
    }
    // Outer blanks would be trimmed on reading unless quoted. Testing for a space is enough, as
    // tabs have already become \t.
    if (needsQuotes || (!text.empty() && (text.front() == ' ' || text.back() == ' '))) text = '"' + text + '"';
    out += text;
}

}  // namespace

namespace {

// One text for a section and a key, whatever bytes either holds.
std::string Address(std::string_view section, std::string_view key) {
    // The length in front keeps different pairs apart: section "ab" with key "c" gives "2:abc",
    // section "a" with key "bc" gives "1:abc".
    std::string address = std::to_string(section.size());
    address += ':';
    address += section;
    address += key;
    return address;
}

}  // namespace

// Gives null for an unknown pair. The pointer leads into `entries`, so adding an entry can leave
// it dangling; use it or copy the text before the next Set.
const std::string* SettingsText::Find(std::string_view section, std::string_view key) const {
    const auto at = where_.find(Address(section, key));
    return at == where_.end() ? nullptr : &entries[at->second].value;
}

void SettingsText::Set(std::string_view section, std::string_view key, std::string_view value) {
    // The size before the push is the index the new entry will get. Removing or reordering
    // `entries` from outside would make the stored positions wrong.
    const auto [at, added] = where_.try_emplace(Address(section, key), entries.size());
    if (!added) {
        entries[at->second].value = value;
        return;
    }
    entries.push_back({std::string(section), std::string(key), std::string(value)});
}

SettingsText ParseSettingsText(std::string_view bytes) {
    SettingsText result;
    const std::string text = AsUtf8(bytes, result.damaged);
    std::string section;  // keys above every section header belong to QSettings' [General]
    std::size_t start = 0;
    // The last line may lack a line end; `end` is then the size and `start` goes one past it,
    // which ends the loop. A CR LF pair yields an extra empty line, which is skipped.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string_view line = Trim(std::string_view(text).substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            if (close == std::string_view::npos) {
                result.damaged = true;
                continue;
            }
            section = UnescapeKey(line.substr(1, close - 1));
            if (section == "General") section.clear();
            continue;
        }
        const std::size_t equals = line.find('=');
        // A line without '=' gets an empty key and so counts as damaged. The value is then not
        // looked at, which matters because equals + 1 would wrap round to 0.
        const std::string key = equals == std::string_view::npos ? "" : UnescapeKey(Trim(line.substr(0, equals)));
        std::string value;
        const ValueState state =
            key.empty() ? ValueState::Damaged : UnescapeValue(Trim(line.substr(equals + 1)), value);
        if (state == ValueState::Damaged) {
            result.damaged = true;
        } else if (state == ValueState::Present) {
            // When a key comes twice, the later value wins but the entry keeps its first place.
            result.Set(section, key, value);
        }
    }
    return result;
}

// Entries of one section may be scattered through the list, so they are gathered first and each
// section gets a single header. A section without entries leaves no trace.
std::string SerializeSettingsText(const SettingsText& text) {
    // The entries of each section, the sections in the order they first came.
    std::unordered_map<std::string_view, std::size_t> sectionAt;
    std::vector<std::vector<const SettingsEntry*>> sections;
    for (const SettingsEntry& e : text.entries) {
        // The map's keys are views of the entries' own section strings, which hold because `text`
        // is not changed here. A new group gets its first entry at once, so front() below is
        // valid.
        const auto [at, added] = sectionAt.try_emplace(e.section, sections.size());
        if (added) sections.emplace_back();
        sections[at->second].push_back(&e);
    }
    std::string out;
    for (const auto& section : sections) {
        if (!out.empty()) out += '\n';
        out += '[';
        if (section.front()->section.empty()) {
            out += "General";
        } else {
            AppendEscapedKey(out, section.front()->section);
        }
        out += "]\n";
        for (const SettingsEntry* e : section) {
            AppendEscapedKey(out, e->key);
            out += '=';
            AppendEscapedValue(out, e->value);
            out += '\n';
        }
    }
    return out;
}

}  // namespace corvanda
