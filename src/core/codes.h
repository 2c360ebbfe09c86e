#pragma once
// The small codes the game passes around, each with the number the store or the rules use for it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace corvanda {

// An arm of the chain: the end that grows to the left of the opening tile, or to the right.
enum class Side : std::uint8_t { Left = 0, Right = 1 };
constexpr Side Other(Side s) { return s == Side::Left ? Side::Right : Side::Left; }
constexpr std::size_t Index(Side s) { return static_cast<std::size_t>(s); }

// A player at the table: the person ("P1") or the computer ("Com").
enum class Seat : std::uint8_t { Person = 0, Computer = 1 };
constexpr Seat Other(Seat s) { return s == Seat::Person ? Seat::Computer : Seat::Person; }
constexpr std::size_t Index(Seat s) { return static_cast<std::size_t>(s); }

// The hint markers: show them for every playable tile, remove them all, or add one for the tile
// just drawn.
enum class HintMode : std::uint8_t { Show = 0, Remove = 1, AddDrawn = 2 };

// How a hand ends: the person went out or the game is blocked, the computer went out (both
// scored alike), or the hand is abandoned without scoring. EndMatch takes Abandon to reset the
// match without announcing it.
enum class EndMode : std::uint8_t { Scored = 0, ComputerOut = 1, Abandon = 255 };

// "Dificultad" as stored: "1", "2", "3" or "4". Any other text plays as easy and keeps no statistics.
enum class Difficulty : std::uint8_t { Other = 0, Easy = 1, Medium = 2, Hard = 3, Expert = 4 };
inline constexpr int kDifficulties = 4;

// "Idioma": 1 English; every other stored text is Spanish.
enum class Language : std::uint8_t { Spanish = 0, English = 1 };

// "Puntuacion": 0 by the pips left (per unit), 1 per ten, 2 per tile.
enum class Scoring : std::uint8_t { PerUnit = 0, PerTen = 1, PerTile = 2 };
constexpr std::size_t Index(Scoring s) { return static_cast<std::size_t>(s); }
inline constexpr std::array<Scoring, 3> kScorings = {Scoring::PerUnit, Scoring::PerTen, Scoring::PerTile};

// "Fichas": the faces the tiles are drawn with, stored as their number. Styles 5..9 draw pictures
// instead of pips, so a hand in them can only be scored per tile.
enum class TileStyle : std::uint8_t {
    Classic = 0, Wood = 1, Marble = 2, Roman = 3, Emerald = 4,
    Colours = 5, Flags = 6, Geometry = 7, Traffic = 8, Smiley = 9
};
constexpr std::size_t Index(TileStyle s) { return static_cast<std::size_t>(s); }
inline constexpr std::array<TileStyle, 10> kTileStyles = {
    TileStyle::Classic, TileStyle::Wood,  TileStyle::Marble,   TileStyle::Roman,   TileStyle::Emerald,
    TileStyle::Colours, TileStyle::Flags, TileStyle::Geometry, TileStyle::Traffic, TileStyle::Smiley};
constexpr bool IsPictureStyle(TileStyle style) { return style >= TileStyle::Colours; }
// The one scoring type a style allows, when it allows only one.
constexpr std::optional<Scoring> ScoringRequiredBy(TileStyle style) {
    return IsPictureStyle(style) ? std::optional(Scoring::PerTile) : std::nullopt;
}

}  // namespace corvanda
