#pragma once
// The real source of chance: a Mersenne twister reseeded from the high-resolution clock.

#include <random>

#include "core/random_source.h"

namespace corvanda {

class ClockRandomSource final : public RandomSource {
public:
    ClockRandomSource();
    float Next() override;
    void Reseed() override;

private:
    std::mt19937 engine_;
};

}  // namespace corvanda
