#pragma once
// Where the pieces of a hand stand in the main window's client area, in pixels.

#include "core/hand.h"

namespace corvanda {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(Point, Point) = default;
};

// Hand slot s (1..20): two rows of ten, 50 pixels apart.
constexpr int SlotColumn(Slot slot) {
    const int s = slot.Number();
    return s <= 10 ? s : s - 10;
}
constexpr bool InFirstRow(Slot slot) { return slot.Number() <= 10; }

// The person's half pictures, 1..40: picture 2s - 1 shows slot s's Low, picture 2s its High.
using Picture = Numbered<struct PictureNumber>;
inline constexpr Picture kNoPicture{-1};
constexpr Slot SlotOfPicture(Picture picture) { return Slot{(picture.Number() + 1) / 2}; }
constexpr Picture LowPicture(Slot s) { return Picture{2 * s.Number() - 1}; }
constexpr Picture HighPicture(Slot s) { return Picture{2 * s.Number()}; }
constexpr bool ShowsLow(Picture picture) { return picture.Number() % 2 == 1; }
constexpr Point PlayerHalfPlace(Picture picture) {
    const Slot s = SlotOfPicture(picture);
    const int x = 50 * SlotColumn(s) - (ShowsLow(picture) ? 42 : 22);
    return {x, InFirstRow(s) ? 249 : 280};
}

// The computer's face-down tile of slot s, 40 x 20.
constexpr Point ComputerTilePlace(Slot s) { return {50 * SlotColumn(s) - 42, InFirstRow(s) ? 10 : 41}; }

// The hint marker behind the person's slot s, 46 x 26.
constexpr Point HintMarkerPlace(Slot slot) {
    const int s = slot.Number();
    return s <= 10 ? Point{50 * s - 45, 246} : Point{50 * s - 545, 277};
}

// Boneyard picture k (0..13), relative to the side panel.
constexpr Point BoneyardPlace(int k) {
    return k <= 6 ? Point{8, 16 + 24 * k} : Point{56, 16 + 24 * (k - 7)};
}

inline constexpr int kClientWidth = 629;
inline constexpr int kClientHeight = 306;
inline constexpr int kCellSize = 20;

}  // namespace corvanda
