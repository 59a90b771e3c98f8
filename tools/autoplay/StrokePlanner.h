// StrokePlanner: where the autoplayer's eraser goes to rub one object out in
// a single stroke.
//
// The path starts at the centre of the area to rub (so the stroke picks this
// object even where zones of neighbours overlap), then sweeps it row by row,
// back and forth, rows one brush half-size apart so the square brush covers
// every cell. Rows where the eraser would touch a blocking box are left out:
// one touch there cancels the whole stroke. The game tests the eraser's whole
// box against block regions (its tilted sprite's bounds), which reaches
// further than the brush that clears cells. Points are eraser centres in world
// units; each is one frame of the drag, with a few extra frames at the ends
// of rows so the smoothed eraser catches up before turning.
#pragma once

#include <vector>

#include "platform/base/Math.h"

namespace rubout::autoplay {

struct StrokeArea {
    platform::Bounds area;                  // what to rub: the sprite within its erase zone
    std::vector<platform::Bounds> blocked;  // boxes the brush must never touch
    float brushHalfSize = 0.5f;             // world units
    platform::Vec2 touchHalfSize{};         // half the eraser's box; the brush where smaller
};

std::vector<platform::Vec2> PlanStroke(const StrokeArea& stroke);

}  // namespace rubout::autoplay
