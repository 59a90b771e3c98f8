/*
 * Builds a drag as one list of points, one for each frame. The path waits at the centre, then
 * takes rows from the top down, and a row that would touch a blocking box is dropped whole. The
 * end of the last swept row is carried along, so travel to the next one starts there and the
 * direction flips only after a row that was swept.
 */
#include "autoplay/StrokePlanner.h"

#include <algorithm>
#include <cmath>

namespace rubout::autoplay {
namespace {

// World units the finger moves per frame: slow enough that the eraser,
// which closes 30 % of the gap each frame, trails by little more than a brush.
constexpr float StepPerFrame = 0.2f;
constexpr int FramesAtCentre = 6;
constexpr int FramesAtRowEnd = 4;

bool TouchesBlocked(const StrokeArea& stroke, float y, float xMin, float xMax) {
    const float hx = std::max(stroke.brushHalfSize, stroke.touchHalfSize.x);
    const float hy = std::max(stroke.brushHalfSize, stroke.touchHalfSize.y);
    const platform::Bounds row = platform::Bounds::FromMinMax({xMin - hx, y - hy, 0}, {xMax + hx, y + hy, 0});
    return std::any_of(stroke.blocked.begin(), stroke.blocked.end(),
                       [&](const platform::Bounds& box) { return row.Intersects2D(box); });
}

void Repeat(std::vector<platform::Vec2>& path, platform::Vec2 point, int frames) {
    for (int i = 0; i < frames; ++i) path.push_back(point);
}

// Frames from A to B at the finger's speed, B included.
void Travel(std::vector<platform::Vec2>& path, platform::Vec2 a, platform::Vec2 b) {
    // Rounding up keeps a step at 0.2 or less: a distance of 0.5 takes 3 steps. The minimum of 1
    // still adds B when both points coincide.
    const int steps = std::max(1, static_cast<int>(std::ceil((b - a).Length() / StepPerFrame)));
    for (int i = 1; i <= steps; ++i) path.push_back(a + (b - a) * (static_cast<float>(i) / steps));
}

}  // namespace

std::vector<platform::Vec2> PlanStroke(const StrokeArea& stroke) {
    const platform::Vec3 min = stroke.area.Min(), max = stroke.area.Max();
    const platform::Vec2 centre = stroke.area.center.XY();
    std::vector<platform::Vec2> path;
    Repeat(path, centre, FramesAtCentre);

    // The lower limit keeps the loop below moving down even when the brush size is zero.
    const float spacing = std::max(0.05f, stroke.brushHalfSize);
    platform::Vec2 at = centre;
    bool leftToRight = true;
    // The half-spacing margin allows a last row clamped to the bottom edge: for y from 0 to 1 with
    // spacing 0.35 the rows are 1, 0.65, 0.3 and 0.
    for (float y = max.y; y >= min.y - spacing * 0.5f; y -= spacing) {
        const float rowY = std::max(y, min.y);
        if (TouchesBlocked(stroke, rowY, min.x, max.x)) continue;
        const platform::Vec2 start{leftToRight ? min.x : max.x, rowY};
        const platform::Vec2 end{leftToRight ? max.x : min.x, rowY};
        Travel(path, at, start);
        Repeat(path, start, FramesAtRowEnd);
        Travel(path, start, end);
        Repeat(path, end, FramesAtRowEnd);
        at = end;
        leftToRight = !leftToRight;
    }
    return path;
}

}  // namespace rubout::autoplay
