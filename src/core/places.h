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

// The person's half pictures: picture 2s - 1 shows Low, picture 2s shows High.
constexpr Slot SlotOfPicture(int picture) { return Slot{(picture + 1) / 2}; }
constexpr int LowPicture(Slot s) { return 2 * s.Number() - 1; }
constexpr int HighPicture(Slot s) { return 2 * s.Number(); }
constexpr Point PlayerHalfPlace(int picture) {
    const Slot s = SlotOfPicture(picture);
    const int x = 50 * SlotColumn(s) - (picture % 2 == 1 ? 42 : 22);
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
