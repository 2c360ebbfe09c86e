#pragma once
// The real source of chance: a Mersenne twister reseeded from the high-resolution clock.

#include <random>
#include <string>

#include "core/random_source.h"

namespace corvanda {

// The engine's whole state as text, and back.
std::string EngineState(const std::mt19937& engine);
void RestoreEngine(std::mt19937& engine, const std::string& state);

class ClockRandomSource final : public RandomSource {
public:
    ClockRandomSource();
    float Next() override;
    void Reseed() override;
    std::string State() const override { return EngineState(engine_); }
    void Restore(const std::string& state) override { RestoreEngine(engine_, state); }

private:
    std::mt19937 engine_;
};

}  // namespace corvanda
