#include "autoplay/StrokePlanner.h"

#include <gtest/gtest.h>

namespace rubout::autoplay {
namespace {

using platform::Bounds;
using platform::Vec2;

Bounds Box(float minX, float minY, float maxX, float maxY) {
    return Bounds::FromMinMax({minX, minY, 0}, {maxX, maxY, 0});
}

bool Inside(const Bounds& box, Vec2 p) { return box.Contains2D(p); }

TEST(StrokePlanner, StartsAtTheCentreAndNeverLeavesTheArea) {
    const StrokeArea stroke{Box(-2, -1, 2, 1), {}, 0.5f};
    const auto path = PlanStroke(stroke);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), (Vec2{0, 0}));
    for (const Vec2 p : path) EXPECT_TRUE(Inside(stroke.area, p)) << p.x << ", " << p.y;
}

TEST(StrokePlanner, SweepsEveryRowSoTheBrushCoversTheWholeArea) {
    const StrokeArea stroke{Box(-2, -1, 2, 1), {}, 0.5f};
    const auto path = PlanStroke(stroke);
    // Every point of the area lies within a brush half-size of some path point.
    for (float x = -2; x <= 2; x += 0.25f)
        for (float y = -1; y <= 1; y += 0.25f) {
            const bool covered = std::any_of(path.begin(), path.end(), [&](Vec2 p) {
                return std::abs(p.x - x) <= 0.5f && std::abs(p.y - y) <= 0.5f;
            });
            EXPECT_TRUE(covered) << x << ", " << y;
        }
}

TEST(StrokePlanner, LeavesOutRowsWhoseBrushWouldTouchABlockingBox) {
    // A cat lies just above the top of the mud.
    const Bounds cat = Box(-1, 1.2f, 1, 2);
    const StrokeArea stroke{Box(-2, -1, 2, 1), {cat}, 0.5f};
    for (const Vec2 p : PlanStroke(stroke)) {
        const Bounds brush = Box(p.x - 0.5f, p.y - 0.5f, p.x + 0.5f, p.y + 0.5f);
        EXPECT_FALSE(brush.Intersects2D(cat)) << p.x << ", " << p.y;
    }
}

TEST(StrokePlanner, KeepsTheEraserWholeBoxOffABlockingBoxEvenWhereTheBrushWouldMiss) {
    // The tilted eraser's box reaches 0.8 while its brush clears 0.5: a cat
    // 0.6 above the mud is missed by the brush of the top row but touched by
    // the box the game tests, which cancels the stroke.
    const Bounds cat = Box(-1, 1.6f, 1, 2);
    const StrokeArea stroke{Box(-2, -1, 2, 1), {cat}, 0.5f, {0.8f, 0.8f}};
    const auto path = PlanStroke(stroke);
    ASSERT_FALSE(path.empty());
    for (const Vec2 p : path) {
        const Bounds eraser = Box(p.x - 0.8f, p.y - 0.8f, p.x + 0.8f, p.y + 0.8f);
        EXPECT_FALSE(eraser.Intersects2D(cat)) << p.x << ", " << p.y;
    }
}

}  // namespace
}  // namespace rubout::autoplay
