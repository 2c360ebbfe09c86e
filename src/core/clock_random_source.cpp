#include "core/clock_random_source.h"

#include <chrono>
#include <cmath>
#include <sstream>

namespace corvanda {

std::string EngineState(const std::mt19937& engine) {
    std::ostringstream out;
    out << engine;
    return out.str();
}

// A state this program did not write leaves the engine as it was.
void RestoreEngine(std::mt19937& engine, const std::string& state) {
    std::istringstream in(state);
    std::mt19937 read;
    if (in >> read) engine = read;
}

ClockRandomSource::ClockRandomSource() { Reseed(); }

float ClockRandomSource::Next() {
    // 24 random bits scaled by 2^-24 are exact in a float and stay below 1, whatever
    // the library's generate_canonical would do with its rounding.
    const auto bits = static_cast<std::uint32_t>(engine_() >> 8);
    return static_cast<float>(bits) * (1.0f / 16777216.0f);
}

void ClockRandomSource::Reseed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // One word of seed: the clock gives no more than that, and a seed_seq over the whole state
    // would cost ten times as much at every deal and every computer move.
    engine_.seed(static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32));
}

}  // namespace corvanda
