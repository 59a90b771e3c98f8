// Analysis: the numbers we check a rendered sound by.
//
//   peak      the largest sample, dBFS (must stay below -1: no clipping after decoding)
//   rms       the whole file's loudness, dBFS
//   loudest   the loudest 100 ms of the file, dBFS: how loud an effect is
//             when it sounds (the music's steady rms sits a few dB under it)
//   tail      the largest sample of the last 10 ms, dBFS: a one-shot must end
//             in silence, or its end clicks
//   seam      for a loop: the step from the last sample to the first, as a
//             share of the largest step anywhere inside the piece (below 1:
//             the seam is smoother than the music itself)
#pragma once

#include "Render.h"

namespace synth {

struct Levels {
    double seconds = 0;
    double peakDb = 0;
    double rmsDb = 0;
    double loudestDb = 0;
    double tailDb = 0;
    double seam = 0;
};

Levels Measure(const Stereo& samples);

}  // namespace synth
