/*
 * Mixes a score to stereo: notes are rendered and added at their start frames, then come the room,
 * the closing fade of a one-shot, and the scaling to the wanted peak. Scaling has to be last
 * because each earlier step changes the peak. The room is four combs side by side followed by two
 * all-passes in a row, kept separately for each channel.
 */
#include "Render.h"

#include <algorithm>
#include <cmath>

#include "Instruments.h"

namespace synth {
namespace {

// 20 dB is a factor of ten; -6 gives about 0.5.
float FromDb(float db) { return std::pow(10.0f, db / 20.0f); }

// A comb filter with a damped feedback path, the body of the room.
class Comb {
public:
    explicit Comb(std::size_t delay) : line_(delay) {}
    float Process(float in) {
        // Read before the slot is overwritten, so the sound returns after exactly one line length:
        // 1116 samples are about 25 ms. The feedback passes through store_, a low-pass, so each
        // echo is duller than the last, and the factor 0.8 makes it die away.
        const float out = line_[at_];
        store_ = out * (1 - damping_) + store_ * damping_;
        line_[at_] = in + store_ * feedback_;
        at_ = (at_ + 1) % line_.size();
        return out;
    }

private:
    std::vector<float> line_;
    std::size_t at_ = 0;
    float store_ = 0;
    float feedback_ = 0.80f;
    float damping_ = 0.35f;
};

class AllPass {
public:
    explicit AllPass(std::size_t delay) : line_(delay) {}
    float Process(float in) {
        const float delayed = line_[at_];
        // A single 1 comes out at once as -1, then as 1, 0.5, 0.25 and so on, one delay apart,
        // which thickens the combs' echoes.
        const float out = delayed - in;
        line_[at_] = in + delayed * 0.5f;
        at_ = (at_ + 1) % line_.size();
        return out;
    }

private:
    std::vector<float> line_;
    std::size_t at_ = 0;
};

// One channel of the room; SPREAD offsets the delays so the two sides differ.
class Room {
public:
    explicit Room(std::size_t spread) {
        // Unequal delays keep the echoes from falling together. Each comb gets a quarter of the
        // input, so four of them don't swell the sum.
        for (std::size_t delay : {1116u, 1188u, 1277u, 1356u}) combs_.emplace_back(delay + spread);
        for (std::size_t delay : {556u, 441u}) allPasses_.emplace_back(delay + spread);
    }
    float Process(float in) {
        float out = 0;
        for (Comb& comb : combs_) out += comb.Process(in * 0.25f);
        for (AllPass& pass : allPasses_) out = pass.Process(out);
        return out;
    }

private:
    std::vector<Comb> combs_;
    std::vector<AllPass> allPasses_;
};

void AddRoom(Stereo& mix, float wet, bool loop) {
    if (wet <= 0) return;
    Room left(0), right(23);
    const std::size_t frames = mix.Frames();
    // Kept apart from mix, because the second pass of a loop must read the dry samples again.
    Stereo out{std::vector<float>(frames), std::vector<float>(frames)};
    // A loop warms the room up on one pass and keeps the second.
    for (int pass = loop ? 0 : 1; pass < 2; ++pass)
        for (std::size_t i = 0; i < frames; ++i) {
            const float l = left.Process(mix.left[i]), r = right.Process(mix.right[i]);
            if (pass == 1) {
                out.left[i] = mix.left[i] * (1 - wet) + l * wet;
                out.right[i] = mix.right[i] * (1 - wet) + r * wet;
            }
        }
    mix = std::move(out);
}

}  // namespace

Stereo Render(const Score& score) {
    const double secondsPerBeat = score.SecondsPerBeat();
    const auto frames = static_cast<std::size_t>(std::llround(score.beats * secondsPerBeat * SampleRate));
    Stereo mix{std::vector<float>(frames), std::vector<float>(frames)};
    // Counts on across all parts, so repeated notes get different noise. Adding or moving a note
    // changes the seeds of those after it.
    std::uint32_t seed = 1;
    for (const Part& part : score.parts) {
        const float gain = FromDb(part.gainDb);
        // Equal-power panning.
        const double angle = (std::clamp(part.pan, -1.0f, 1.0f) + 1) * 3.14159265358979323846 / 4;
        // The squares of the two gains always add up to the square of gain: pan 0 gives 0.707 of
        // it to each side, and -1 gives it all to the left.
        const float toLeft = gain * static_cast<float>(std::cos(angle)), toRight = gain * static_cast<float>(std::sin(angle));
        for (const Note& note : part.notes) {
            const std::vector<float> samples =
                RenderNote(part.instrument, note.hertz, note.beats * secondsPerBeat, note.velocity, seed++);
            // Worked out from the beat each time, so rounding errors don't add up along the part.
            const auto start = static_cast<std::size_t>(std::llround(note.startBeat * secondsPerBeat * SampleRate));
            for (std::size_t i = 0; i < samples.size(); ++i) {
                std::size_t at = start + i;
                if (at >= frames) {
                    if (!score.loop) break;
                    // The remainder also handles a tail that is longer than the whole loop and
                    // wraps more than once.
                    at %= frames;
                }
                mix.left[at] += samples[i] * toLeft;
                mix.right[at] += samples[i] * toRight;
            }
        }
    }
    AddRoom(mix, score.reverb, score.loop);
    // A one-shot ends in silence, never in the middle of a wave: a cut there clicks.
    if (!score.loop) {
        // 3675 frames, or all of a shorter piece. Counting back from the end, the gain is 0 on the
        // last frame and 0.5 halfway through.
        const std::size_t fade = std::min<std::size_t>(frames, SampleRate / 12);
        for (std::size_t i = 0; i < fade; ++i) {
            const auto gain = static_cast<float>(0.5 - 0.5 * std::cos(3.14159265358979323846 * double(i) / double(fade)));
            mix.left[frames - 1 - i] *= gain;
            mix.right[frames - 1 - i] *= gain;
        }
    }

    float peak = 0;
    for (std::size_t i = 0; i < frames; ++i) peak = std::max({peak, std::abs(mix.left[i]), std::abs(mix.right[i])});
    // A silent mix stays as it is, which avoids dividing by 0. Both channels share one scale, so
    // the panning is kept: a peak of 1.4 with a target of -3 dB gives about 0.506.
    if (peak > 0) {
        const float scale = FromDb(score.peakDb) / peak;
        for (std::size_t i = 0; i < frames; ++i) {
            mix.left[i] *= scale;
            mix.right[i] *= scale;
        }
    }
    return mix;
}

}  // namespace synth
