/*
 * Wraps one Mersenne Twister engine that Next and Pick both advance, so the seed and the order of
 * calls fix every number.
 */
#pragma once
#include <random>

#include "core/clock_random_source.h"
#include "core/random_source.h"

namespace corvanda::testing {

// Reproducible numbers from a seed; Reseed keeps the sequence going.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(unsigned seed) : engine_(seed) {}
    // The shift leaves 24 bits, which a float holds exactly, so the result never rounds up to 1.
    float Next() override { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }
    void Reseed() override {}
    std::string State() const override { return EngineState(engine_); }
    void Restore(const std::string& state) override { RestoreEngine(engine_, state); }
    // n must not be 0.
    unsigned Pick(unsigned n) { return static_cast<unsigned>(engine_() % n); }

private:
    std::mt19937 engine_;
};

}  // namespace corvanda::testing
