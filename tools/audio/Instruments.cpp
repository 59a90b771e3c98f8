/*
 * Synthesizes single notes as mono buffers. RenderNote finds a function by name and hands it
 * pitch, held time, velocity and seed; that function sizes its buffer from a length in seconds and
 * fills it sample by sample. Most shape the sound by multiplying waves with decaying exponentials,
 * a short rise and a final fade. Notes share no changing state: noise generators, filters and
 * phases are local, so equal arguments give equal samples.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace synth {
namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Rate = SampleRate;

// A small, fixed noise source: the same seed gives the same noise everywhere.
class Noise {
public:
    // Multiplying spreads neighbouring seeds such as 1, 2 and 3 far apart, so consecutive notes
    // don't begin with similar noise. The unsigned arithmetic wraps by design.
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random ones of such a generator. The 24 left fit a float
        // exactly, so the result runs from -1 to just below 1.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// Cuts to whole samples: 0.5 s gives 22050. Negative times give an empty buffer.
std::size_t SamplesOf(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * Rate); }

// Linear rise over ATTACK seconds, so no note starts with a click.
double Attack(double t, double attack) { return attack > 0 && t < attack ? t / attack : 1.0; }

// A fade to silence over the last FADE seconds of LENGTH.
double FadeOut(double t, double length, double fade) {
    // When the length is shorter than the fade, the note starts below full gain: 0.1 s with a 0.25
    // s fade starts at 0.4.
    const double left = length - t;
    return left < fade ? std::max(0.0, left / fade) : 1.0;
}

std::vector<float> Kalimba(double f, double held, float v, std::uint32_t) {
    // The held time only moves the end, as there is no separate release: 1 s held gives 1.9 s, and
    // from 2.1 s on the length stays at 3 s.
    const double length = std::min(held + 0.9, 3.0);
    std::vector<float> out(SamplesOf(length));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double body = std::sin(2 * Pi * f * t) * std::exp(-t / 0.55);
        // 4.07 is deliberately no whole multiple, which gives a metallic edge; it dies about eight
        // times faster than the body.
        const double tine = 0.22 * std::sin(2 * Pi * f * 4.07 * t) * std::exp(-t / 0.07);
        const double warmth = 0.12 * std::sin(2 * Pi * f * 2.0 * t) * std::exp(-t / 0.25);
        out[i] = static_cast<float>(v * (body + tine + warmth) * Attack(t, 0.003) * FadeOut(t, length, 0.25));
    }
    return out;
}

std::vector<float> Pluck(double f, double held, float v, std::uint32_t seed) {
    const double length = held + 0.5;
    std::vector<float> out(SamplesOf(length));
    // The line's length sets the pitch, in whole samples: 440 Hz gives 100.2, cut to 100. At least
    // 2 are needed so that each sample has a different neighbour to be averaged with.
    const std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(Rate / f));
    std::vector<float> line(period);
    Noise noise(seed);
    float smooth = 0;
    // Softened noise for a rounder, less wiry string.
    for (float& sample : line) sample = smooth = 0.5f * smooth + 0.5f * noise.Next();
    std::size_t at = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        const std::size_t next = (at + 1) % period;
        const float sample = line[at];
        // Averaging neighbours wears down high harmonics first, so the string darkens as it rings.
        // The two factors add up to 0.997, below 1, so even the slowest part decays. The old value
        // must be read before this line replaces it.
        line[at] = 0.4985f * (line[at] + line[next]);
        at = next;
        const double release = t > held ? std::exp(-(t - held) / 0.08) : 1.0;
        out[i] = static_cast<float>(v * sample * release * FadeOut(t, length, 0.05));
    }
    return out;
}

std::vector<float> Pad(double f, double held, float v, std::uint32_t) {
    const double attack = 0.7, release = 1.4;
    const double length = held + release;
    std::vector<float> out(SamplesOf(length));
    const double detune[] = {0.9977, 1.0023};  // about four cents either side
    // One period of the soft harmonic wave, read at two slightly different speeds.
    static const std::vector<double> wave = [] {
        // Built once, on the first call, then shared by all later notes. The harmonics weaken as
        // 1/n^1.8, so the eighth has about 2% of the first.
        std::vector<double> table(4096);
        for (std::size_t j = 0; j < table.size(); ++j)
            for (int n = 1; n <= 8; ++n)
                table[j] += std::sin(2 * Pi * n * static_cast<double>(j) / static_cast<double>(table.size())) /
                            std::pow(n, 1.8);
        return table;
    }();
    const auto read = [](double cycles) {
        // Keeps only the fraction of a cycle and blends two table entries: 2.25 cycles read entry
        // 1024. The index wraps, so entry 4095 blends into entry 0 without a jump.
        const double at = (cycles - std::floor(cycles)) * static_cast<double>(wave.size());
        const std::size_t j = static_cast<std::size_t>(at) % wave.size();
        const double frac = at - std::floor(at);
        return wave[j] + (wave[(j + 1) % wave.size()] - wave[j]) * frac;
    };
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        double sum = 0;
        // The two detuned copies drift in and out of phase; at 440 Hz they beat about twice a
        // second.
        for (double d : detune) sum += read(f * d * t);
        // Squared below, so the rise starts gently: after 0.35 s the gain is 0.25, not 0.5. A note
        // held for less than 0.7 s begins to fall before the swell is complete.
        const double swell = std::min(1.0, t / attack);
        const double fall = t > held ? std::exp(-(t - held) / (release / 4)) : 1.0;
        out[i] = static_cast<float>(v * 0.35 * sum * swell * swell * fall * FadeOut(t, length, 0.1));
    }
    return out;
}

std::vector<float> Bass(double f, double held, float v, std::uint32_t) {
    const double length = held + 0.3;
    std::vector<float> out(SamplesOf(length));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double tone = std::sin(2 * Pi * f * t) + 0.3 * std::sin(4 * Pi * f * t) + 0.08 * std::sin(6 * Pi * f * t);
        // Starts at 1 and settles towards 0.6, so the onset stands out while a long note still
        // carries.
        const double body = 0.6 + 0.4 * std::exp(-t / 0.4);
        const double fall = t > held ? std::exp(-(t - held) / 0.07) : 1.0;
        out[i] = static_cast<float>(v * tone * body * fall * Attack(t, 0.012) * FadeOut(t, length, 0.03));
    }
    return out;
}

// Ignores the held time: each click lasts 0.1 s. The knock an octave lower outlasts the tick, and
// the softened noise is nearly gone after 10 ms.
std::vector<float> Click(double f, double, float v, std::uint32_t seed) {
    const double length = 0.1;
    std::vector<float> out(SamplesOf(length));
    Noise noise(seed);
    float smooth = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        smooth = 0.6f * smooth + 0.4f * noise.Next();
        const double tick = std::sin(2 * Pi * f * t) * std::exp(-t / 0.014);
        const double knock = 0.7 * std::sin(2 * Pi * f * 0.5 * t) * std::exp(-t / 0.03);
        const double grain = 0.25 * smooth * std::exp(-t / 0.003);
        out[i] = static_cast<float>(v * (tick + knock + grain) * Attack(t, 0.0008) * FadeOut(t, length, 0.01));
    }
    return out;
}

std::vector<float> Bonk(double f, double, float v, std::uint32_t) {
    const double length = 0.32;
    std::vector<float> out(SamplesOf(length));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        // Starts a little high and settles: what makes a knock sound like "bonk".
        const double pitch = f * (1.0 + 0.7 * std::exp(-t / 0.025));
        // The phase is summed step by step because the pitch changes; sin(2 * Pi * pitch * t)
        // would bend it wrongly. The pitch starts at 1.7 times f and is near 1.26 times after 25
        // ms.
        phase += 2 * Pi * pitch / Rate;
        const double tone = std::sin(phase) + 0.2 * std::sin(2 * phase);
        out[i] = static_cast<float>(v * tone * std::exp(-t / 0.085) * Attack(t, 0.004) * FadeOut(t, length, 0.05));
    }
    return out;
}

std::vector<float> Whoosh(double f, double held, float v, std::uint32_t seed) {
    // No tail follows the held time. A held time of 0 gives an empty buffer, so the division by
    // length below is never reached.
    const double length = held;
    std::vector<float> out(SamplesOf(length));
    Noise noise(seed);
    double low = 0, band = 0;  // state-variable filter
    const double q = 0.6;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double x = t / length;
        // Climbs three octaves over the note: at the middle the centre is about 2.83 times f.
        const double centre = f * std::pow(8.0, x);
        // The cap at Rate / 6 holds k at 1 or less; this kind of filter becomes unstable when its
        // coefficient grows too large.
        const double k = 2 * std::sin(Pi * std::min(centre, Rate / 6) / Rate);
        const double high = noise.Next() - low - q * band;
        // The order matters: band takes the new high, then low takes the new band.
        band += k * high;
        low += k * band;
        // Zero at the start and close to zero at the end, so no other fade is needed. The power
        // 0.7 moves the loudest point forward, to about 37% of the note.
        const double swell = std::pow(std::sin(Pi * std::pow(x, 0.7)), 2);
        out[i] = static_cast<float>(v * 1.6 * band * swell);
    }
    return out;
}

using Maker = std::function<std::vector<float>(double, double, float, std::uint32_t)>;

}  // namespace

std::vector<float> RenderNote(const std::string& instrument, double hertz, double held, float velocity,
                              std::uint32_t seed) {
    static const std::map<std::string, Maker> instruments = {
        {"kalimba", Kalimba}, {"pluck", Pluck}, {"pad", Pad},       {"bass", Bass},
        {"click", Click},     {"bonk", Bonk},   {"whoosh", Whoosh},
    };
    const auto found = instruments.find(instrument);
    if (found == instruments.end()) throw std::runtime_error("no instrument '" + instrument + "'");
    return found->second(hertz, held, velocity, seed);
}

}  // namespace synth
