#pragma once
// Reading, writing and repairing the stored settings, and the one set of rules by which
// a stored text is read as a number.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/codes.h"
#include "core/settings_store.h"

namespace corvanda {

namespace section {
inline constexpr std::string_view Options = "Opciones";
inline constexpr std::string_view Forms = "Forms";
inline constexpr std::string_view Stats = "Stats";
inline constexpr std::string_view GameTo = "GameTo";
}  // namespace section

namespace key {
inline constexpr std::string_view Language = "Idioma";
inline constexpr std::string_view Helping = "Helping";
inline constexpr std::string_view Tutor = "Tutor";
inline constexpr std::string_view Animations = "Animaciones";
inline constexpr std::string_view Sound = "Sonido";
inline constexpr std::string_view Ahogo = "Ahogo";
inline constexpr std::string_view Scoring = "Puntuacion";
inline constexpr std::string_view Difficulty = "Dificultad";
inline constexpr std::string_view TileStyle = "Fichas";
inline constexpr std::string_view Reserve = "Pozo";
inline constexpr std::string_view Scale = "Escala";  // in section Forms
}  // namespace key

// The stored text, or the default when the key has none.
std::string ReadSetting(const SettingsStore& store, std::string_view section, std::string_view key,
                        std::string_view defaultText);
std::string ReadSetting(const SettingsStore& store, std::string_view section, std::string_view key,
                        int defaultValue);
void WriteSetting(SettingsStore& store, std::string_view section, std::string_view key, std::string_view text);

// The start-up repair: every key that fails its check gets its repair value; nothing else is written.
void ValidateSettings(SettingsStore& store);

// --- The conversions. Every reader of a stored text goes through these. ---

// A text is numeric when, after optional blanks, it is an optional sign, digits with at most one
// decimal point (at least one digit in all), an optional exponent (e or E, optional sign, digits),
// then optional blanks, and its value is finite. Nothing else is numeric.
std::optional<double> ParseNumber(std::string_view text);
bool IsNumeric(std::string_view text);

// Rounds to the nearest whole number, a half going to the even neighbour; nothing when the text is
// not numeric or the result lies outside [min, max].
std::optional<std::int64_t> ToWhole(std::string_view text, std::int64_t min, std::int64_t max);
std::optional<std::int16_t> ToInt16(std::string_view text);
std::optional<std::uint8_t> ToByte(std::string_view text);
// The same rounding for a number already in hand.
std::optional<std::int64_t> RoundWhole(double value, std::int64_t min, std::int64_t max);

// Text order: character by character by code, the shorter first when one starts the other.
bool TextBefore(std::string_view a, std::string_view b);

// --- Typed readers, each with the default every caller passes. ---

Language StoredLanguage(const SettingsStore& store);  // 1 English; any other stored text means 0 Spanish
bool HelpingOn(const SettingsStore& store);  // "Helping" read as a number equal to 1
bool TutorOn(const SettingsStore& store);    // "Tutor" read as a number equal to 1
bool AnimationsOn(const SettingsStore& store);  // "Animaciones" read as a number equal to 1; on when missing
bool SoundOn(const SettingsStore& store);       // "Sonido" read as a number equal to 1
bool AhogoOn(const SettingsStore& store);    // "Ahogo" read as a number other than 0
// "Puntuacion" as stored (default per unit); nothing when it holds a type the program never writes (which scores
// nothing and has no target).
std::optional<Scoring> ScoringType(const SettingsStore& store);
std::string DifficultyText(const SettingsStore& store);  // "Dificultad" as text, default "1"
Difficulty StoredDifficulty(const SettingsStore& store);  // the text "1" .. "4"; else Other
TileStyle StoredTileStyle(const SettingsStore& store);  // "Fichas" 0..9; Marble (2) when unusable
// "GameTo" choice for a scoring type, default 1; 1 when the text is unusable or out of 0..2.
int GameToChoice(const SettingsStore& store, Scoring scoringType);
// Draws a hand allows: 14 minus "Pozo", 12 when "Pozo" is not numeric; never above 13 so that a
// tile always stays in the boneyard, and never below 0.
int DrawLimit(const SettingsStore& store);

// The windows' scale in whole percent, from 100 (the game at its design size) to 400: "Forms"/
// "Escala" rounded, 100 when it is missing or unusable.
inline constexpr int kMinScalePercent = 100;
inline constexpr int kMaxScalePercent = 400;
int ScalePercent(const SettingsStore& store);
// Stores a scale, brought into that range first.
void StoreScalePercent(SettingsStore& store, int percent);

// What the options window shows and stores. Values the program never writes but the start-up
// repair lets through ("Puntuacion" = "10", "Pozo" = "9") show as the first button or the
// nearest count.
struct OptionChoices {
    bool helping = false;
    bool tutor = false;
    bool animations = true;
    bool sound = false;
    bool blockedEnds = false;  // "Ahogo"
    int reserve = 2;           // tiles left in the boneyard, 1..5
    Scoring scoringType = Scoring::PerUnit;
    int target = 1;            // 0..2
    int difficulty = 1;        // 1..4
    friend bool operator==(const OptionChoices&, const OptionChoices&) = default;
};
inline constexpr int kMinReserve = 1;
inline constexpr int kMaxReserve = 5;
OptionChoices StoredOptionChoices(const SettingsStore& store);

}  // namespace corvanda
