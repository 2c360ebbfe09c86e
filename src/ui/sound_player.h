#pragma once
// What the game's sound module offers. The module links Qt Multimedia, which the game itself does
// not: it is loaded only when the first sound is to play (ui/sounds.h).

#include <cstdint>

namespace corvanda::ui {

enum class Sound : std::uint8_t { Laid, Drawn, HandWon, HandLost };

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void Play(Sound sound) = 0;
    // How many of the sounds are read and ready to play; the rest are still loading, or failed.
    virtual int Ready() const = 0;
};

// The module's one exported function; the caller owns the player.
using MakeSoundPlayer = SoundPlayer* (*)();
inline constexpr const char* kMakeSoundPlayer = "CorvandaMakeSoundPlayer";

}  // namespace corvanda::ui
