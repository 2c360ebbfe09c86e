#pragma once
// The game's source of chance: uniform single-precision numbers in [0, 1).

namespace corvanda {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A number r with 0 <= r < 1, never 1.
    virtual float Next() = 0;
    // Start a fresh sequence from the clock.
    virtual void Reseed() = 0;
};

}  // namespace corvanda
