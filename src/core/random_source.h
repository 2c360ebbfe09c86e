#pragma once
// The game's source of chance: uniform single-precision numbers in [0, 1).

#include <string>

namespace corvanda {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A number r with 0 <= r < 1, never 1.
    virtual float Next() = 0;
    // Start a fresh sequence from the clock.
    virtual void Reseed() = 0;
    // Where the sequence stands, and a return there: a move taken back takes back its chance too,
    // so that playing it again meets the same numbers.
    virtual std::string State() const = 0;
    virtual void Restore(const std::string& state) = 0;
};

}  // namespace corvanda
