/*
 * Checks where rects end up on screen for given anchors, pivots, positions and sizes, and how the
 * canvas scales to the screen. The layout tests use a 1080 x 1920 canvas at scale 1, so the
 * expected corners can be worked out by hand in pixels. The rule behind them is that a rect's size
 * is its anchors' span of the parent plus the size delta, and that its pivot sits at the anchor
 * plus the anchored position. The scaler tests then change the screen size and repeat one check
 * for each row of a table.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <ostream>

#include "UiScene.h"

namespace platform {
namespace {

using testing::UiScene;

// Corner 0 is the bottom-left and corner 2 the top-right. These two settle the whole rect as long
// as it is not rotated.
void ExpectCorners(const RectTransform& rect, Vec2 bottomLeft, Vec2 topRight) {
    const auto corners = rect.GetWorldCorners();
    EXPECT_NEAR(corners[0].x, bottomLeft.x, 1e-3f);
    EXPECT_NEAR(corners[0].y, bottomLeft.y, 1e-3f);
    EXPECT_NEAR(corners[2].x, topRight.x, 1e-3f);
    EXPECT_NEAR(corners[2].y, topRight.y, 1e-3f);
}

class RectTransformTest : public UiScene {
protected:
    RectTransform& Add(SceneObject& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
        auto& rect = parent.CreateChild("Element").AddComponent<RectTransform>();
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetPivot(pivot);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return rect;
    }
};

TEST_F(RectTransformTest, StretchedAnchorsFollowTheParentAndSizeDeltaInsetsThem) {
    const auto& rect = Add(canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40});
    // The size is 1080 - 20 by 1920 - 40. GetRect counts from the pivot, here the middle, so it
    // starts at minus half of that: (-530, -940).
    EXPECT_EQ(rect.GetRect(), (Rect{-530, -940, 1060, 1880}));
    ExpectCorners(rect, {10, 20}, {1070, 1900});
}

TEST_F(RectTransformTest, PointAnchorsPlaceThePivotRelativeToTheAnchor) {
    const auto& topRight = Add(canvas, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 100});
    // The pivot lands at (1080 - 10, 1920 - 10) = (1070, 1910), and being the top-right corner it
    // has the whole rect to its left and below.
    ExpectCorners(topRight, {870, 1810}, {1070, 1910});
    const auto& centred = Add(canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 100}, {200, 100});
    // The anchor is (540, 960), so the bottom-centre pivot lies at (540, 1060), with 100 units to
    // either side of it.
    ExpectCorners(centred, {440, 1060}, {640, 1160});
}

TEST_F(RectTransformTest, NestedRectsLayOutInsideTheirParentAndFollowItsScale) {
    auto& panel = Add(canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    const auto& child = Add(panel.GetObject(), {0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 50});
    const auto& fill = Add(panel.GetObject(), {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0});
    // The panel covers (340, 860) to (740, 1060). The child starts 10 units inside it, and the
    // fill takes half its 400 width and all its height.
    ExpectCorners(child, {350, 870}, {400, 920});
    ExpectCorners(fill, {340, 860}, {540, 1060});

    // Scale applies about the panel's pivot, the centre of the screen.
    panel.GetTransform().SetLocalScale({2, 2, 1});
    // The panel's corner moves to (540 - 400, 960 - 200) = (140, 760). The child's offset of 10
    // becomes 20 and its size of 50 becomes 100.
    ExpectCorners(child, {160, 780}, {260, 880});
    EXPECT_TRUE(child.ContainsScreenPoint({200, 800}));
    // This point was inside the child before the scaling, so a hit test on the old layout would
    // wrongly accept it.
    EXPECT_FALSE(child.ContainsScreenPoint({355, 875}));
}

// One row of the table: a screen and the canvas's settings, then the scale and the canvas size
// they must give. PrintTo lets a failure show the row's name instead of its raw bytes.
struct ScalerCase {
    const char* name;
    PixelSize screen;
    float match;
    float scale;
    Vec2 canvasSize;
    bool expand = false;
    friend void PrintTo(const ScalerCase& c, std::ostream* os) { *os << c.name; }
};

class CanvasScalerTest : public UiScene, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(CanvasScalerTest, ScalesTheReferenceResolutionToTheRenderSize) {
    const ScalerCase& c = GetParam();
    // The screen size is static and outlives the test; UiScene's constructor sets it back to 1080
    // x 1920 for the next one.
    Canvas::SetScreenSize(c.screen);
    auto& scaler = *canvas.GetComponent<Canvas>();
    scaler.SetMatch(c.match);
    scaler.SetExpand(c.expand);
    EXPECT_NEAR(scaler.ScaleFactor(), c.scale, 1e-4f);
    EXPECT_NEAR(scaler.Size().x, c.canvasSize.x, 0.01f);
    EXPECT_NEAR(scaler.Size().y, c.canvasSize.y, 0.01f);

    // An element pinned to the top-right corner stays in that corner on screen.
    auto& corner = canvas.CreateChild("Corner").AddComponent<RectTransform>();
    corner.SetAnchorMin({1, 1});
    corner.SetAnchorMax({1, 1});
    corner.SetPivot({1, 1});
    corner.SetSizeDelta({100, 100});
    const auto corners = corner.GetWorldCorners();
    EXPECT_NEAR(corners[2].x, static_cast<float>(c.screen.width), 0.01f);
    EXPECT_NEAR(corners[2].y, static_cast<float>(c.screen.height), 0.01f);
    // World corners are screen pixels, so 100 canvas units measure 100 times the scale.
    EXPECT_NEAR(corners[2].x - corners[0].x, 100 * c.scale, 0.01f);
}

// A match of 0 follows the width and 1 the height. Halfway the two ratios blend by powers, not by
// their mean: 2160 / 1080 = 2 and 1920 / 1920 = 1 give 2^0.5 * 1^0.5 = 1.41421, not 1.5. Expanding
// takes the smaller ratio and ignores the match: for the tablet 1536 / 1080 = 1.422 and 2048 /
// 1920 = 1.06667, so 1.06667 wins and the canvas widens to 1536 / 1.06667 = 1440.
INSTANTIATE_TEST_SUITE_P(
    RenderSizes, CanvasScalerTest,
    ::testing::Values(ScalerCase{"HalfSizePhone", {540, 960}, 0, 0.5f, {1080, 1920}},
                      ScalerCase{"TallPhoneMatchingWidth", {1080, 2400}, 0, 1, {1080, 2400}},
                      ScalerCase{"TallPhoneMatchingHeight", {1080, 2400}, 1, 1.25f, {864, 1920}},
                      ScalerCase{"WideScreenHalfway", {2160, 1920}, 0.5f, 1.41421f, {1527.35f, 1357.65f}},
                      // Expand keeps the whole reference on screen, whatever the shape.
                      ScalerCase{"TallPhoneExpanding", {1080, 2400}, 0, 1, {1080, 2400}, true},
                      ScalerCase{"TabletExpanding", {1536, 2048}, 0, 1.06667f, {1440, 1920}, true},
                      ScalerCase{"LandscapeExpanding", {1920, 1080}, 0, 0.5625f, {3413.33f, 1920}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
