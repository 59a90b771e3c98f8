// Instruments: the voices the scores play, each a few lines of synthesis.
//
//   kalimba  a warm tine: a sine with a short bright overtone, ringing out
//   pluck    a soft plucked string (Karplus-Strong, from seeded noise)
//   pad      a slow, round chord voice: detuned harmonics, gentle swell
//   bass     a round sine bass with a little second harmonic
//   click    a small wooden tick for buttons
//   bonk     a soft low knock that drops in pitch: a stroke that is blocked
//   whoosh   noise through a band that sweeps upwards over the note
//
// Every instrument is deterministic: noise comes from a generator seeded by
// the note, so a score renders to the same samples every time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

constexpr int SampleRate = 44100;

// The mono samples of one note held for HELD seconds, with its own decay
// or release after that. Throws std::runtime_error for an unknown instrument.
std::vector<float> RenderNote(const std::string& instrument, double hertz, double held, float velocity,
                              std::uint32_t seed);

}  // namespace synth
