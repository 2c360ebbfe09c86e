// Counts the game's sounds in a recording by their shapes, not by loudness, so that a click heard
// over a chime, or at the same moment, counts as well as one heard alone:
//   sound_count <recording> <folder>
// The recording is signed 16-bit little-endian mono at the sounds' own rate (44.1 kHz), as a
// sound server's sink writes it; the folder holds the game's laid.wav, drawn.wav, won.wav and
// lost.wav as make_sounds writes them (16-bit mono PCM with a 44-byte header).
//
// The recording is read from its start, from one onset (a sudden rise of loudness) to the next.
// At each, the sound whose first 30 ms match the recording best (normalised cross-correlation of
// at least 0.9) is heard; where none matches so well, two sounds started together, and the pair
// that explains at least 90 % of the next 60 ms is heard. Each sound heard is taken out of the
// recording at the loudness it was heard with, 10 ms at a time for as long as the recording
// holds it, so that what started under it is heard in turn; a sound heard to its last audible
// 10 ms is heard whole, else cut. Prints one line "SECONDS NAME LOUDNESS whole|cut" a hearing
// ("SECONDS ?" for an onset no sound explains), then "heard N NAME, M cut" for each sound, the
// onsets left unexplained, and the recording's length.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "command_line.h"

namespace {

constexpr int kRate = 44100;
constexpr std::size_t Ms(std::size_t ms) { return kRate * ms / 1000; }
constexpr std::size_t kWindow = Ms(30);  // how much of a sound's start is matched
constexpr std::size_t kBlock = Ms(10);   // how much of a sound is taken out at a time
constexpr double kMatch = 0.9;
// An onset: the next 2 ms hold ten times the power of the 10 ms before, and more than a whisper.
constexpr std::size_t kAhead = Ms(2), kBehind = Ms(10);
constexpr double kRise = 10, kWhisper = 1e-5;  // power, in full scale squared
// A sound heard at under a tenth of its loudness is what a louder one left behind (clipped where
// sounds added up past full scale), not a sound played.
constexpr double kQuietest = 0.1;

using Samples = std::vector<double>;

struct Shape {
    std::string name;
    Samples whole;  // at least kWindow long
};

Samples ReadSamples(const std::string& path, std::size_t skip) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Samples s;
    for (std::size_t i = skip; i + 1 < bytes.size(); i += 2) {
        const auto v = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                 (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
        s.push_back(static_cast<double>(v) / 32768.0);
    }
    return s;
}

Shape ReadShape(const std::string& path) {
    Shape shape;
    const std::size_t slash = path.find_last_of('/');
    shape.name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    shape.name = shape.name.substr(0, shape.name.find('.'));
    shape.whole = ReadSamples(path, 44);
    shape.whole.resize(std::max(shape.whole.size(), 2 * kWindow), 0.0);
    return shape;
}

// The recording as seen from one place: samples before its start and past its end are silence.
double At(const Samples& rec, std::ptrdiff_t i) {
    return i < 0 || static_cast<std::size_t>(i) >= rec.size() ? 0.0 : rec[static_cast<std::size_t>(i)];
}

double Power(const Samples& rec, std::ptrdiff_t from, std::size_t n) {
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += At(rec, from + static_cast<std::ptrdiff_t>(i)) * At(rec, from + static_cast<std::ptrdiff_t>(i));
    return sum / static_cast<double>(n);
}

std::size_t NextOnset(const Samples& rec, std::size_t from) {
    for (std::size_t t = from; t + kAhead <= rec.size(); ++t) {
        const double ahead = Power(rec, static_cast<std::ptrdiff_t>(t), kAhead);
        if (ahead > kWhisper && ahead > kRise * Power(rec, static_cast<std::ptrdiff_t>(t - std::min(t, kBehind)), kBehind))
            return t;
    }
    return rec.size();
}

struct Hearing {
    std::size_t at;
    std::size_t shape;
    double loudness;
    std::size_t heardFor = 0;
};

// Sums over `n` samples from `at` of the recording times a shape, and of the shape squared.
struct Fit {
    double shared = 0, own = 0;
};

Fit FitAt(const Samples& rec, std::size_t at, const Samples& shape, std::size_t from, std::size_t n) {
    Fit f;
    for (std::size_t i = from; i < from + n && i < shape.size(); ++i) {
        f.shared += At(rec, static_cast<std::ptrdiff_t>(at + i)) * shape[i];
        f.own += shape[i] * shape[i];
    }
    return f;
}

// The sounds that explain the recording's 60 ms from just before an onset best, found one at a
// time (the first starting at the onset, the others anywhere in the 60 ms), each time with the
// loudnesses of all that explain most together (least squares), for as long as one more explains
// 1 % more; they are heard if they explain 90 % of it.
class Explainer {
public:
    Explainer(const Samples& rec, std::size_t onset, const std::vector<Shape>& shapes)
        : shapes_(shapes), from_(onset - std::min(onset, Ms(2))), onset_(onset) {
        for (std::size_t i = 0; i < kSpan; ++i) window_[i] = At(rec, static_cast<std::ptrdiff_t>(from_ + i));
        for (const double v : window_) total_ += v * v;
    }

    std::vector<Hearing> Explain() {
        std::vector<Hearing> group;
        double explained = 0;
        while (group.size() < kMost && explained < 1 - kEnough && total_ > 0) {
            const std::size_t last = group.empty() ? onset_ + Ms(3) : from_ + kSpan - Ms(5);
            std::vector<Hearing> best;
            double bestExplained = explained + kEnough;
            for (std::size_t k = 0; k < shapes_.size(); ++k)
                for (std::size_t t = from_; t <= last; ++t) {
                    if (Twice(group, k, t)) continue;
                    std::vector<Hearing> trial = group;
                    trial.push_back({t, k, 0});
                    const double e = Solve(trial);
                    if (e > bestExplained) bestExplained = e, best = trial;
                }
            if (best.empty()) break;
            group = best, explained = bestExplained;
        }
        return explained >= kMatch ? group : std::vector<Hearing>{};
    }

private:
    static constexpr std::size_t kSpan = 2 * kWindow;
    static constexpr std::size_t kMost = 4;
    static constexpr double kEnough = 0.01;  // a sound more must explain this much more

    // One sound does not start twice within 40 ms.
    static bool Twice(const std::vector<Hearing>& group, std::size_t shape, std::size_t at) {
        return std::any_of(group.begin(), group.end(), [&](const Hearing& h) {
            return h.shape == shape && (at > h.at ? at - h.at : h.at - at) < Ms(40);
        });
    }

    double Sample(const Hearing& h, std::size_t t) const {
        const Samples& s = shapes_[h.shape].whole;
        return t >= h.at && t - h.at < s.size() ? s[t - h.at] : 0.0;
    }

    double Cross(const Hearing& a, const Hearing& b) const {
        double sum = 0;
        for (std::size_t t = from_; t < from_ + kSpan; ++t) sum += Sample(a, t) * Sample(b, t);
        return sum;
    }

    double WithWindow(const Hearing& a) const {
        double sum = 0;
        for (std::size_t i = 0; i < kSpan; ++i) sum += window_[i] * Sample(a, from_ + i);
        return sum;
    }

    // Sets each sound's loudness to those that explain the window best; returns the share of the
    // window's energy they explain, or 0 where a sound would have to be heard inverted.
    double Solve(std::vector<Hearing>& group) const {
        const std::size_t n = group.size();
        double m[kMost][kMost + 1] = {};
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; j < n; ++j) m[i][j] = Cross(group[i], group[j]);
            m[i][n] = WithWindow(group[i]);
        }
        const std::vector<double> rhs = [&] {
            std::vector<double> r(n);
            for (std::size_t i = 0; i < n; ++i) r[i] = m[i][n];
            return r;
        }();
        for (std::size_t c = 0; c < n; ++c) {
            if (std::abs(m[c][c]) < 1e-9) return 0;
            for (std::size_t r = 0; r < n; ++r) {
                if (r == c) continue;
                const double f = m[r][c] / m[c][c];
                for (std::size_t j = c; j <= n; ++j) m[r][j] -= f * m[c][j];
            }
        }
        double explained = 0;
        for (std::size_t i = 0; i < n; ++i) {
            group[i].loudness = m[i][n] / m[i][i];
            if (group[i].loudness <= 0) return 0;
            explained += group[i].loudness * rhs[i];
        }
        return explained / total_;
    }

    const std::vector<Shape>& shapes_;
    std::size_t from_, onset_;
    double window_[kSpan] = {};
    double total_ = 0;
};

// 10 ms of a sound quieter than this are its silent end, whether heard or not.
double Audible(const Shape& shape) { return FitAt(shape.whole, 0, shape.whole, 0, kWindow).own * 1e-5; }

void Add(Samples& rec, const Hearing& h, const Shape& shape, double sign, std::size_t from = 0,
         std::size_t to = SIZE_MAX) {
    for (std::size_t i = from; i < std::min(to, shape.whole.size()) && h.at + i < rec.size(); ++i)
        rec[h.at + i] += sign * h.loudness * shape.whole[i];
}

// Whether the recording holds the sound over `n` samples from `b`: half its energy there at least.
bool Holds(const Samples& rec, const Hearing& h, const Shape& shape, std::size_t b, std::size_t n) {
    const Fit f = FitAt(rec, h.at, shape.whole, b, n);
    return f.own <= Audible(shape) || f.shared >= 0.5 * h.loudness * f.own;
}

// Takes a heard sound out of the recording for as long as the recording holds it at the
// loudness it started with; returns how far it was heard, to 10 ms. What holds is judged over
// 50 ms, so that another sound starting under a quiet end does not pass for the end stopping,
// then 10 ms at a time to find where it stopped.
std::size_t TakeOut(Samples& rec, const Hearing& h, const Shape& shape) {
    const std::size_t length = std::min(shape.whole.size(), rec.size() - h.at);
    for (std::size_t b = 0; b < length; b += kBlock) {
        if (!Holds(rec, h, shape, b, std::min(5 * kBlock, length - b))) {
            for (; b < length && Holds(rec, h, shape, b, std::min(kBlock, length - b)); b += kBlock)
                Add(rec, h, shape, -1, b, b + kBlock);
            return b;
        }
        Add(rec, h, shape, -1, b, b + kBlock);
    }
    return length;
}

// Where the sound's last audible 10 ms end.
std::size_t AudibleEnd(const Shape& shape) {
    std::size_t last = 0;
    for (std::size_t b = 0; b < shape.whole.size(); b += kBlock)
        if (FitAt(shape.whole, 0, shape.whole, b, kBlock).own > Audible(shape)) last = b + kBlock;
    return std::min(last, shape.whole.size());
}

struct Heard {
    std::vector<Hearing> hearings;
    std::vector<std::size_t> unexplained;
};

Heard Listen(Samples rec, const std::vector<Shape>& shapes) {
    Heard heard;
    // An onset seen a little early (its rise begun, the sounds not yet all in the window) is
    // explained a millisecond or so later; one still unexplained 10 ms on is left so.
    constexpr std::size_t kNone = SIZE_MAX;
    std::size_t pending = kNone;
    for (std::size_t t = NextOnset(rec, 0); t < rec.size(); t = NextOnset(rec, t + 1)) {
        if (pending != kNone && t > pending + kBehind) heard.unexplained.push_back(std::exchange(pending, kNone));
        std::vector<Hearing> found = Explainer(rec, t, shapes).Explain();
        std::erase_if(found, [](const Hearing& h) { return h.loudness < kQuietest; });
        if (found.empty()) {
            if (pending == kNone) pending = t;
            t += Ms(1);
            continue;
        }
        pending = kNone;
        // Each of sounds heard together is followed with the others already taken out.
        for (const Hearing& h : found) Add(rec, h, shapes[h.shape], -1);
        for (Hearing& h : found) {
            Add(rec, h, shapes[h.shape], 1);
            h.heardFor = TakeOut(rec, h, shapes[h.shape]);
            heard.hearings.push_back(h);
        }
    }
    if (pending != kNone) heard.unexplained.push_back(pending);
    return heard;
}

}  // namespace

int main(int argc, char** argv) {
    std::string recording, folder;
    const corvanda::command_line::Program commandLine{
        "sound_count",
        "Counts the game's sounds heard in a recording (s16le, mono, 44.1 kHz) by their shapes.",
        {},
        {{"recording", "the raw recording", true, corvanda::command_line::Text(recording)},
         {"folder", "the folder of laid.wav, drawn.wav, won.wav and lost.wav", true,
          corvanda::command_line::Text(folder)}}};
    if (const auto end = corvanda::command_line::Read(commandLine, argc, argv)) return *end;
    const Samples rec = ReadSamples(recording, 0);
    std::vector<Shape> shapes;
    for (const char* name : {"laid", "drawn", "won", "lost"}) shapes.push_back(ReadShape(folder + "/" + name + ".wav"));
    for (const Shape& shape : shapes)
        if (AudibleEnd(shape) == 0) {
            std::fprintf(stderr, "sound_count: no sound in %s/%s.wav\n", folder.c_str(), shape.name.c_str());
            return 1;
        }
    const Heard heard = Listen(rec, shapes);
    std::vector<int> count(shapes.size(), 0), cut(shapes.size(), 0);
    for (const Hearing& h : heard.hearings) {
        const bool whole = h.heardFor >= AudibleEnd(shapes[h.shape]);
        ++count[h.shape];
        cut[h.shape] += whole ? 0 : 1;
        std::printf("%.3f %s %.3f %s\n", static_cast<double>(h.at) / kRate, shapes[h.shape].name.c_str(),
                    h.loudness, whole ? "whole" : "cut");
    }
    for (const std::size_t t : heard.unexplained) std::printf("%.3f ?\n", static_cast<double>(t) / kRate);
    for (std::size_t k = 0; k < shapes.size(); ++k)
        std::printf("heard %d %s, %d cut\n", count[k], shapes[k].name.c_str(), cut[k]);
    std::printf("unexplained %zu\n", heard.unexplained.size());
    std::printf("recording %.3f s\n", static_cast<double>(rec.size()) / kRate);
    return 0;
}
