/*
 * Reads each stored text as a number by one path and turns the result into the program's options.
 * ParseNumber checks the shape of a text before converting it, and RoundWhole then rounds and
 * applies a range, so a caller gets either a usable value or nothing. ValidateSettings rewrites
 * stored texts that fail their checks. The typed readers do not count on that repair having run:
 * each brings its own fallback or reports an unusable value. They keep no state, so a changed
 * setting takes effect at the next read.
 */
#include "core/settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <system_error>

namespace corvanda {

// --- Store access ---

std::string ReadSetting(const SettingsStore& store, std::string_view section, std::string_view key,
                        std::string_view defaultText) {
    // An empty stored text still counts as stored, so it is returned as it is and the default is
    // not used.
    if (auto text = store.Read(section, key)) return *std::move(text);
    return std::string(defaultText);
}

std::string ReadSetting(const SettingsStore& store, std::string_view section, std::string_view key,
                        int defaultValue) {
    // The temporary string lives until the call returns, and the callee hands back its own copy,
    // so the view never outlives its text.
    return ReadSetting(store, section, key, std::string_view(std::to_string(defaultValue)));
}

void WriteSetting(SettingsStore& store, std::string_view section, std::string_view key, std::string_view text) {
    store.Write(section, key, text);
}

// --- Conversions ---

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Blanks are spaces and tabs only; a line break stays in the text and makes it non-numeric.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The pieces of a text that has the shape of a number; only the shape is checked here.
struct NumberShape {
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool negativeExponent = false;
    std::string_view exponentDigits;
};

// Cuts the leading digits off `rest` and returns them as a view into the same text; the result is
// empty, and `rest` unchanged, when it does not start with a digit.
std::string_view TakeDigits(std::string_view& rest) {
    std::size_t n = 0;
    while (n < rest.size() && IsDigit(rest[n])) ++n;
    const std::string_view digits = rest.substr(0, n);
    rest.remove_prefix(n);
    return digits;
}

// Leaves `rest` untouched when the next character is not among the choices, so callers can use it
// for optional parts and ignore the result.
bool TakeChar(std::string_view& rest, std::string_view choices) {
    if (rest.empty() || choices.find(rest.front()) == std::string_view::npos) return false;
    rest.remove_prefix(1);
    return true;
}

// `body` is the trimmed text without its leading sign.
std::optional<NumberShape> ScanShape(std::string_view body) {
    // "12.50e-3" gives integer digits "12", fraction digits "50", a negative exponent and exponent
    // digits "3".
    NumberShape shape;
    shape.integerDigits = TakeDigits(body);
    if (TakeChar(body, ".")) shape.fractionDigits = TakeDigits(body);
    // One side of the point may be empty, so "5." and ".5" pass, but "." alone does not. A second
    // sign, as in "+-5", also ends here, since no digit was taken.
    if (shape.integerDigits.empty() && shape.fractionDigits.empty()) return std::nullopt;
    if (TakeChar(body, "eE")) {
        // The sign has to be looked at before TakeChar drops it, because TakeChar does not tell
        // which character it took.
        shape.negativeExponent = !body.empty() && body.front() == '-';
        TakeChar(body, "+-");
        shape.exponentDigits = TakeDigits(body);
        if (shape.exponentDigits.empty()) return std::nullopt;
    }
    // Whatever is left over spoils the number: "1.2.3" stops with ".3" remaining.
    if (!body.empty()) return std::nullopt;
    return shape;
}

// The power of ten of the leading non-zero digit, give or take one; enough to tell a value too
// large for a double from one too small. Saturates instead of overflowing on absurd exponents.
std::int64_t DecimalMagnitude(const NumberShape& shape) {
    // With the exponent held to this cap at each step, the next multiplication by ten stays far
    // inside 64 bits.
    constexpr std::int64_t cap = 1'000'000'000;
    std::int64_t exponent = 0;
    for (const char c : shape.exponentDigits) exponent = std::min(cap, exponent * 10 + (c - '0'));
    if (shape.negativeExponent) exponent = -exponent;
    const auto firstInteger = shape.integerDigits.find_first_not_of('0');
    if (firstInteger != std::string_view::npos) {
        // Leading zeros do not count: "00120" has its first non-zero digit at index 2 of 5, which
        // gives 3 plus the exponent.
        return exponent + static_cast<std::int64_t>(shape.integerDigits.size() - firstInteger);
    }
    const auto firstFraction = shape.fractionDigits.find_first_not_of('0');
    if (firstFraction == std::string_view::npos) return -1;  // all zeros: the value is zero
    // For "0.004" the first non-zero fraction digit is at index 2, which gives the exponent minus
    // 3.
    return exponent - static_cast<std::int64_t>(firstFraction + 1);
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    std::string_view body = TrimBlanks(text);
    // The sign is kept aside because from_chars does not accept a leading plus; a minus is put
    // back on the result at the end.
    const bool negative = !body.empty() && body.front() == '-';
    TakeChar(body, "+-");
    const auto shape = ScanShape(body);
    if (!shape) return std::nullopt;
    double value = 0.0;
    // from_chars is locale-free; the shape check above has already ruled out inf, nan and hex.
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value,
                                              std::chars_format::general);
    // "1e-400" has magnitude 1 - 400 = -399 and becomes zero; "1e400" has 401 and is refused.
    if (error == std::errc::result_out_of_range) {
        // from_chars reports underflow and overflow alike: a tiny value is zero, a huge one unusable.
        if (DecimalMagnitude(*shape) > 0) return std::nullopt;
        value = 0.0;
    } else if (error != std::errc() || end != body.data() + body.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

bool IsNumeric(std::string_view text) { return ParseNumber(text).has_value(); }

// Floor and fraction decide the rounding: 2.5 has the even floor 2 and stays there, 3.5 has the
// odd floor 3 and goes to 4, and -2.5 has the odd floor -3 and goes to -2.
std::optional<std::int64_t> RoundWhole(double value, std::int64_t min, std::int64_t max) {
    if (!std::isfinite(value)) return std::nullopt;
    // Done by hand rather than with nearbyint, whose result depends on the rounding mode in force.
    double whole = std::floor(value);
    const double fraction = value - whole;  // exact for every double
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    // Every int64 lies in [-2^63, 2^63); checking that first keeps the cast defined.
    if (!(whole >= -0x1p63 && whole < 0x1p63)) return std::nullopt;
    const auto result = static_cast<std::int64_t>(whole);
    // The range applies to the rounded value: with a maximum of 9, 9.4 passes as 9, while 9.5
    // becomes 10 and is refused.
    if (result < min || result > max) return std::nullopt;
    return result;
}

std::optional<std::int64_t> ToWhole(std::string_view text, std::int64_t min, std::int64_t max) {
    const auto value = ParseNumber(text);
    if (!value) return std::nullopt;
    return RoundWhole(*value, min, max);
}

// The range given to ToWhole is what makes the narrowing cast lossless; "32767.5" rounds to 32768
// and yields nothing.
std::optional<std::int16_t> ToInt16(std::string_view text) {
    const auto whole = ToWhole(text, INT16_MIN, INT16_MAX);
    if (!whole) return std::nullopt;
    return static_cast<std::int16_t>(*whole);
}

std::optional<std::uint8_t> ToByte(std::string_view text) {
    const auto whole = ToWhole(text, 0, UINT8_MAX);
    if (!whole) return std::nullopt;
    return static_cast<std::uint8_t>(*whole);
}

bool TextBefore(std::string_view a, std::string_view b) { return a < b; }

// --- The start-up repair ---

namespace {

// Compares the exact text, so "1.0" or " 1" fails although either reads as the number 1.
bool IsZeroOrOne(std::string_view text) { return text == "0" || text == "1"; }

// Both bounds are included and nothing is rounded first, so "9.4" fails a limit of 9 even though
// it would round to 9.
bool NumericWithin(std::string_view text, double low, double high) {
    const auto value = ParseNumber(text);
    return value && *value >= low && *value <= high;
}

// The text checks of the one-digit options: numeric, and from `low` to `high` in text order.
bool TextWithin(std::string_view text, std::string_view low, std::string_view high) {
    // Text order is not numeric order: "15" passes between "0" and "2", while "2.0" fails because
    // it sorts after "2". Readers of such options still have to check the number's range.
    return IsNumeric(text) && !TextBefore(text, low) && !TextBefore(high, text);
}

// A missing key is tested as `defaultText`. Each default passed below satisfies its own check, so
// a missing key stays missing and only a stored text that fails is overwritten.
template <typename Check>
void Repair(SettingsStore& store, std::string_view section, std::initializer_list<std::string_view> keys,
            std::string_view defaultText, std::string_view repairText, Check passes) {
    for (const std::string_view k : keys) {
        if (!passes(ReadSetting(store, section, k, defaultText))) WriteSetting(store, section, k, repairText);
    }
}

}  // namespace

void ValidateSettings(SettingsStore& store) {
    // No range applies here: a negative number or a fraction is kept.
    Repair(store, section::Forms, {"F1T", "F4T", "F7T", "F1L", "F4L", "F7L"}, "0", "0",
           [](std::string_view t) { return IsNumeric(t); });
    Repair(store, section::Forms, {key::Scale}, "100", "100",
           [](std::string_view t) { return NumericWithin(t, kMinScalePercent, kMaxScalePercent); });
    Repair(store, section::Options, {key::Helping, key::Tutor, key::Sound, key::Ahogo, key::Language}, "0", "0",
           IsZeroOrOne);
    Repair(store, section::Options, {key::Animations}, "1", "1", IsZeroOrOne);
    Repair(store, section::Options, {key::Scoring}, "0", "0",
           [](std::string_view t) { return TextWithin(t, "0", "2"); });
    Repair(store, section::Options, {key::Difficulty}, "1", "1",
           [](std::string_view t) { return TextWithin(t, "1", "4"); });
    // Compared as a number because in text order "10" would lie between "0" and "9" and pass.
    Repair(store, section::Options, {key::TileStyle}, "2", "2",
           [](std::string_view t) { return NumericWithin(t, 0, 9); });
    Repair(store, section::Options, {key::Reserve}, "2", "2",
           [](std::string_view t) { return TextWithin(t, "1", "5"); });
    Repair(store, section::Stats, {"L1", "L2", "L3", "W1", "W2", "W3", "L4", "W4"}, "0", "0",
           [](std::string_view t) { return NumericWithin(t, 0, 5000); });
    // GameToChoice answers 1 for a missing key, which this repair leaves missing, whereas a text
    // that fails becomes "0".
    Repair(store, section::GameTo, {"0", "1", "2"}, "0", "0",
           [](std::string_view t) { return TextWithin(t, "0", "2"); });
}

// --- Typed readers ---

namespace {

// As constants, these addresses have their hashes worked out at compile time, so reading an option
// need not hash its names again.
constexpr SettingAddress kLanguage = At(section::Options, key::Language);
constexpr SettingAddress kHelping = At(section::Options, key::Helping);
constexpr SettingAddress kTutor = At(section::Options, key::Tutor);
constexpr SettingAddress kAnimations = At(section::Options, key::Animations);
constexpr SettingAddress kSound = At(section::Options, key::Sound);
constexpr SettingAddress kAhogo = At(section::Options, key::Ahogo);
constexpr SettingAddress kScoring = At(section::Options, key::Scoring);
constexpr SettingAddress kDifficulty = At(section::Options, key::Difficulty);
constexpr SettingAddress kTileStyle = At(section::Options, key::TileStyle);
constexpr SettingAddress kReserve = At(section::Options, key::Reserve);
constexpr SettingAddress kScale = At(section::Forms, key::Scale);

// `absent` serves only a missing key. A text that is not numeric gives an empty optional, which
// never equals 1.0, so the option reads as off.
bool ReadsAsOne(const SettingsStore& store, const SettingAddress& a, double absent = 0.0) {
    return store.ReadNumber(a, absent) == 1.0;
}

// The `absent` value goes through the same rounding and range as a stored one; a non-numeric text
// gives nothing, leaving the fallback to the caller.
std::optional<std::int64_t> WholeSetting(const SettingsStore& store, const SettingAddress& a, double absent,
                                         std::int64_t min, std::int64_t max) {
    const auto value = store.ReadNumber(a, absent);
    if (!value) return std::nullopt;
    return RoundWhole(*value, min, max);
}

}  // namespace

Language StoredLanguage(const SettingsStore& store) {
    return ReadsAsOne(store, kLanguage) ? Language::English : Language::Spanish;
}

bool HelpingOn(const SettingsStore& store) { return ReadsAsOne(store, kHelping); }

bool TutorOn(const SettingsStore& store) { return ReadsAsOne(store, kTutor); }
bool AnimationsOn(const SettingsStore& store) { return ReadsAsOne(store, kAnimations, 1.0); }
bool SoundOn(const SettingsStore& store) { return ReadsAsOne(store, kSound); }

bool AhogoOn(const SettingsStore& store) {
    const auto value = store.ReadNumber(kAhogo, 0.0);
    // The test for a value must come first: an empty optional compares as different from 0.0 and
    // would switch the option on.
    return value && *value != 0.0;
}

std::optional<Scoring> ScoringType(const SettingsStore& store) {
    const auto type = WholeSetting(store, kScoring, 0, INT16_MIN, INT16_MAX);
    // The type is rounded before this test, so "1.6" counts as 2; past it, the cast sees only 0 to
    // 2.
    if (!type || *type < 0 || *type > 2) return std::nullopt;
    return static_cast<Scoring>(*type);
}

std::string DifficultyText(const SettingsStore& store) {
    return store.Read(kDifficulty).value_or("1");
}

Difficulty StoredDifficulty(const SettingsStore& store) {
    // Matches the exact text, so "2.0" gives Other here, while StoredOptionChoices reads the same
    // text as a number and gets 2.
    const std::string d = DifficultyText(store);
    if (d == "1") return Difficulty::Easy;
    if (d == "2") return Difficulty::Medium;
    if (d == "3") return Difficulty::Hard;
    if (d == "4") return Difficulty::Expert;
    return Difficulty::Other;
}

TileStyle StoredTileStyle(const SettingsStore& store) {
    return static_cast<TileStyle>(WholeSetting(store, kTileStyle, 2, 0, 9).value_or(2));
}

int GameToChoice(const SettingsStore& store, Scoring scoringType) {
    // The key is the scoring type's index written as text, so each type keeps a choice of its own.
    return static_cast<int>(WholeSetting(store, At(section::GameTo, std::to_string(Index(scoringType))), 1, 0, 2).value_or(1));
}

int DrawLimit(const SettingsStore& store) {
    constexpr int kMaxDraws = 13;  // one tile always stays in the boneyard, and a hand needs at most 20 slots
    const auto reserve = store.ReadNumber(kReserve, 2.0);
    if (!reserve) return 12;
    // A reserve of 2 allows 12 draws, 0 is held to 13 and 20 to 0. Fractions are rounded
    // afterwards: 2.5 leaves 11.5, which goes to the even 12.
    const double draws = std::clamp(14.0 - *reserve, 0.0, static_cast<double>(kMaxDraws));
    return static_cast<int>(RoundWhole(draws, 0, kMaxDraws).value_or(kMaxDraws));
}

int ScalePercent(const SettingsStore& store) {
    const auto percent = WholeSetting(store, kScale, kMinScalePercent, kMinScalePercent, kMaxScalePercent);
    return static_cast<int>(percent.value_or(kMinScalePercent));
}

void StoreScalePercent(SettingsStore& store, int percent) {
    // ScalePercent turns an out-of-range value into the minimum, not the nearest bound. Clamping
    // first makes 450 read back as 400 rather than 100.
    const int kept = std::clamp(percent, kMinScalePercent, kMaxScalePercent);
    WriteSetting(store, section::Forms, key::Scale, std::to_string(kept));
}

// --- The options window's choices ---

OptionChoices StoredOptionChoices(const SettingsStore& store) {
    OptionChoices c;
    c.helping = HelpingOn(store);
    c.tutor = TutorOn(store);
    c.animations = AnimationsOn(store);
    c.sound = SoundOn(store);
    c.blockedEnds = AhogoOn(store);
    c.scoringType = ScoringType(store).value_or(Scoring::PerUnit);
    // Must follow the line that settles `scoringType`, since the target is looked up under that
    // type, including when it is the fallback.
    c.target = GameToChoice(store, c.scoringType);
    c.difficulty = static_cast<int>(ToWhole(DifficultyText(store), 1, kDifficulties).value_or(1));
    const auto reserve = store.ReadNumber(section::Options, key::Reserve, 2.0);
    // Clamping before rounding shows an out-of-range count as the nearest bound, 9 as 5 and 0 as
    // 1, so the fallback of 2 is left for a text that is not numeric.
    c.reserve = reserve ? static_cast<int>(RoundWhole(std::clamp(*reserve, double(kMinReserve), double(kMaxReserve)),
                                                      kMinReserve, kMaxReserve)
                                               .value_or(2))
                        : 2;
    return c;
}

}  // namespace corvanda
