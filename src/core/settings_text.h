#pragma once
// The text of the settings file: INI sections and keys in the spelling QSettings reads and writes,
// read one line at a time. Plain C++, so that the fuzzer can run it without Qt; the real store in
// the windows' library reads and writes its file through it.
//
// QSettings' own reader lets a quote or a trailing backslash carry on into the next line, so one
// stray character hides the rest of the file from it; here every line stands alone and a line
// that cannot be read costs that line only.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace corvanda {

struct SettingsEntry {
    std::string section;
    std::string key;
    std::string value;  // UTF-8 (or whatever bytes the line held)
};

struct SettingsText {
    std::vector<SettingsEntry> entries;  // in the order of the file, one per section and key
    // True when something in the file could not be read as it stands: a damaged line, or a text
    // in some other encoding than UTF-8. Such a file is kept aside before it is written over.
    bool damaged = false;

    const std::string* Find(std::string_view section, std::string_view key) const;
    void Set(std::string_view section, std::string_view key, std::string_view value);

private:
    // Where each section and key stands in `entries`: a file of a hundred thousand keys is read,
    // looked up and written in time that grows with its length, not with its square.
    std::unordered_map<std::string, std::size_t> where_;
};

// Reads every line that can be read. UTF-8 with or without a byte-order mark, and UTF-16 of
// either byte order (with a mark, or with the zero bytes of ASCII text that show it), are
// accepted.
SettingsText ParseSettingsText(std::string_view bytes);

// The file's text in UTF-8: sections in their first order, each key once.
std::string SerializeSettingsText(const SettingsText& text);

}  // namespace corvanda
