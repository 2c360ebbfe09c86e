// Makes the game's four sounds as 16-bit mono WAV files, from nothing but arithmetic, at build
// time: make_sounds <folder>  writes laid.wav, drawn.wav, won.wav and lost.wav there.
//   laid   a short, bright click of tile on table
//   drawn  a softer, duller one, a tile slid off the pile
//   won    a rising chime of three bell notes
//   lost   a falling one, lower and quieter

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
using Samples = std::vector<double>;

Samples Silence(double seconds) { return Samples(static_cast<std::size_t>(seconds * kRate), 0.0); }

// A tile striking wood: a burst of noise and a damped ring, both dying within milliseconds.
Samples Click(double seconds, double ring, double noiseDecay, double ringDecay, double loudness) {
    Samples s = Silence(seconds);
    std::uint32_t seed = 0x2545F491u;
    double smoothed = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        seed = seed * 1664525u + 1013904223u;
        const double noise = static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
        smoothed += 0.35 * (noise - smoothed);  // takes the hiss off the top
        const double tone = std::sin(2 * std::numbers::pi * ring * t) * std::exp(-t / ringDecay);
        s[i] = loudness * (0.7 * smoothed * std::exp(-t / noiseDecay) + 0.5 * tone);
    }
    return s;
}

// A bell note: a fundamental and two inharmonic partials, struck and fading.
void AddBell(Samples& s, double start, double frequency, double loudness) {
    const auto first = static_cast<std::size_t>(start * kRate);
    for (std::size_t i = first; i < s.size(); ++i) {
        const double t = static_cast<double>(i - first) / kRate;
        const double attack = std::min(1.0, t / 0.004);
        const double w = 2 * std::numbers::pi * frequency * t;
        const double v = std::sin(w) * std::exp(-t / 0.45) + 0.35 * std::sin(2.76 * w) * std::exp(-t / 0.18) +
                         0.15 * std::sin(5.40 * w) * std::exp(-t / 0.08);
        s[i] += loudness * attack * v;
    }
}

Samples Chime(const std::vector<double>& notes, double loudness) {
    Samples s = Silence(0.12 * static_cast<double>(notes.size()) + 0.9);
    for (std::size_t k = 0; k < notes.size(); ++k) AddBell(s, 0.12 * static_cast<double>(k), notes[k], loudness);
    return s;
}

void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int b = 0; b < bytes; ++b) out.put(static_cast<char>((value >> (8 * b)) & 0xFF));
}

// A short sound ends in a quarter second of silence: the audio stream behind Qt's effect is
// stopped as soon as the sound's data runs out, before the device has played its last part.
constexpr double kTail = 0.25;

bool WriteWav(const std::string& path, Samples s) {
    s.resize(s.size() + static_cast<std::size_t>(kTail * kRate), 0.0);
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(2 * s.size());
    out.write("RIFF", 4);
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, kRate, 4);
    Put(out, 2 * kRate, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (const double v : s) {
        const auto sample = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
        Put(out, static_cast<std::uint16_t>(sample), 2);
    }
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    const bool ok = WriteWav(folder + "/laid.wav", Click(0.06, 1900, 0.004, 0.012, 0.8)) &&
                    WriteWav(folder + "/drawn.wav", Click(0.05, 700, 0.007, 0.010, 0.35)) &&
                    WriteWav(folder + "/won.wav", Chime({1046.5, 1318.5, 1568.0}, 0.28)) &&
                    WriteWav(folder + "/lost.wav", Chime({784.0, 622.3, 523.3}, 0.22));
    if (!ok) std::fprintf(stderr, "make_sounds: cannot write into %s\n", folder.c_str());
    return ok ? 0 : 1;
}
