// Render: a score's parts mixed into stereo samples.
//
// Each note is rendered by its instrument, panned and added at its start.
// The room (a small Schroeder reverb) follows. The mix is then scaled so that
// its peak sits at the score's "peak".
//
// A one-shot fades to silence over its last 80 ms, so it never ends with a
// click. A loop is rendered as a circle: the tail of every note that rings past
// the end goes on at the start, and the room runs over the piece twice and
// keeps the second pass, so the room at the start already holds the echoes
// of the end. The last sample then runs into the first as any two samples
// of the piece do: there is no seam to hear.
#pragma once

#include <vector>

#include "Score.h"

namespace synth {

struct Stereo {
    std::vector<float> left, right;
    std::size_t Frames() const { return left.size(); }
};

Stereo Render(const Score& score);

}  // namespace synth
