/*
 * Reduces stereo samples to a few levels, all taken from absolute samples, squares and steps
 * between neighbours. One pass gathers peak, total energy and largest step, a short one covers the
 * end, and another slides a window along to find the loudest stretch. Empty input returns early
 * with every field 0, because the seam needs a first and a last frame.
 */
#include "Analysis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Instruments.h"

namespace synth {
namespace {

// Silence gives minus infinity; an amplitude of 0.5 gives about -6.02.
double ToDb(double amplitude) {
    return amplitude > 0 ? 20 * std::log10(amplitude) : -std::numeric_limits<double>::infinity();
}

}  // namespace

Levels Measure(const Stereo& samples) {
    Levels levels;
    const std::size_t frames = samples.Frames();
    if (frames == 0) return levels;
    levels.seconds = static_cast<double>(frames) / SampleRate;
    double peak = 0, sum = 0, largestStep = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        peak = std::max({peak, double(std::abs(samples.left[i])), double(std::abs(samples.right[i]))});
        sum += double(samples.left[i]) * samples.left[i] + double(samples.right[i]) * samples.right[i];
        if (i > 0)
            largestStep = std::max({largestStep, double(std::abs(samples.left[i] - samples.left[i - 1])),
                                    double(std::abs(samples.right[i] - samples.right[i - 1]))});
    }
    levels.peakDb = ToDb(peak);
    double tail = 0;
    for (std::size_t i = frames - std::min<std::size_t>(frames, SampleRate / 100); i < frames; ++i)
        tail = std::max({tail, double(std::abs(samples.left[i])), double(std::abs(samples.right[i]))});
    levels.tailDb = ToDb(tail);
    levels.rmsDb = ToDb(std::sqrt(sum / (2.0 * static_cast<double>(frames))));

    // 4410 frames, or the whole piece when it is shorter, so one full window always exists.
    const std::size_t window = std::min<std::size_t>(frames, SampleRate / 10);
    double windowSum = 0, loudest = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        windowSum += double(samples.left[i]) * samples.left[i] + double(samples.right[i]) * samples.right[i];
        if (i >= window)
            windowSum -= double(samples.left[i - window]) * samples.left[i - window] +
                         double(samples.right[i - window]) * samples.right[i - window];
        // Skips windows that are still filling. Since loudest starts at 0, a sum that rounding has
        // pushed below zero can't win.
        if (i + 1 >= window) loudest = std::max(loudest, windowSum);
    }
    levels.loudestDb = ToDb(std::sqrt(std::max(0.0, loudest) / (2.0 * static_cast<double>(window))));

    const double seamStep = std::max(std::abs(samples.left.front() - samples.left.back()),
                                     std::abs(samples.right.front() - samples.right.back()));
    // One frame or constant samples leave no step to divide by, so the seam is then 0.
    levels.seam = largestStep > 0 ? seamStep / largestStep : 0;
    return levels;
}

}  // namespace synth
