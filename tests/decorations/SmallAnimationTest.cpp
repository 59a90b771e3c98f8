/*
 * Builds small prefabs from JSON, steps them through counted frames of 1/60 s and reads the
 * transform, colour or curve back. The curves can be worked out by hand: a ramp that shows the
 * time it was read at, or a single key that gives one value at every time. Several tests then
 * disable the component and expect the authored state back. Frame counts stand for seconds here,
 * so changing one can cross a delay or a key.
 */
#include "decorations/SmallAnimation.h"

#include <gtest/gtest.h>

#include "DecorationWorld.h"

namespace rubout {
namespace {

class SmallAnimationTest : public testing::DecorationWorld {
protected:
    // The object must carry a SmallAnimation, since the result is dereferenced at once.
    SmallAnimation& Animation(platform::SceneObject& object) { return *object.GetComponent<SmallAnimation>(); }
};

// value = time over 0..10 s, held at 1 before the first key: a curve whose
// reading shows at once which time it was asked for.
constexpr const char* kRamp = R"({"keys": [[0, 1, 1, 1], [10, 11, 1, 1]]})";

// The argument is pasted in as a whole JSON component. The start position differs on each axis and
// has no zero, so a test can tell an axis that was kept from one that was added to or cleared.
std::string Boat(const std::string& animation) {
    return R"({"name": "Boat", "transform": {"position": [0.5, 3, 2]}, "components": [)" + animation + "]}";
}

TEST_F(SmallAnimationTest, ADelayedYMoveWithSpeedTwoWaitsASecondThenFollowsTheCurveAtTwiceItsTime) {
    const std::string json =
        Boat(R"({"type": "SmallAnimation", "_animType": "yPos", "speed": 2, "delayBeforeStart": 1, "AnimationCurve": )" +
             std::string(kRamp) + "}");
    platform::SceneObject& boat = Build(json.c_str());
    // Read before the first frame, because the delay counts from here; 59 frames stay just short
    // of its one second.
    const float enabledAt = Now();
    Frames(59);
    EXPECT_EQ(LocalPosition(boat), (platform::Vec3{0.5f, 3, 2})) << "nothing moves in the first second";

    // The checks fall at 90 and 120 frames. At t = 1.5 the curve is read at 1 and gives 2, so y is
    // 5; at t = 2 it is read at 2 and gives 3, so y is 6.
    for (int frames : {31, 30}) {
        Frames(frames);
        const float t = Now() - enabledAt;
        const platform::Vec3 at = LocalPosition(boat);
        EXPECT_NEAR(at.y, 3 + (1 + (t - 1) * 2), 1e-3) << "t = " << t;
        EXPECT_EQ(at.x, 0.5f) << "x stays";
        EXPECT_EQ(at.z, 0.0f) << "z drops to 0";
    }
}

TEST_F(SmallAnimationTest, TheDelayIsNeverResetSoAfterReEnablingTheCurveRunsAtOnceAtNegativeTimes) {
    const std::string json =
        Boat(R"({"type": "SmallAnimation", "_animType": "yPos", "delayBeforeStart": 1, "AnimationCurve": )" +
             std::string(kRamp) + "}");
    platform::SceneObject& boat = Build(json.c_str());
    Frames(120);
    SmallAnimation& animation = Animation(boat);
    animation.SetEnabled(false);
    EXPECT_EQ(LocalPosition(boat), (platform::Vec3{0.5f, 3, 2})) << "disabling puts the boat back";
    animation.SetEnabled(true);
    // One frame is enough to tell the cases apart: a delay that started again would leave y at 3,
    // while the held first key gives 4.
    Frame();
    // The curve clock is one frame minus the delay: before the first key, held at 1.
    EXPECT_NEAR(LocalPosition(boat).y, 3 + 1, 1e-4) << "the routine ran in the first frame back";
}

TEST_F(SmallAnimationTest, ScaleSetsTheZScaleToZeroAndDisablingRestoresTheAuthoredScale) {
    platform::SceneObject& star = Build(R"({"name": "Star", "transform": {"scale": [2, 3, 5]}, "components": [
        {"type": "SmallAnimation", "_animType": "scale", "AnimationCurve": {"keys": [[0, 1.5]]}}]})");
    Frames(3);
    // The curve value replaces the authored scale. Multiplying would give 3 and 4.5 for x and y
    // instead of 1.5 each.
    EXPECT_EQ(star.GetTransform().LocalScale(), (platform::Vec3{1.5f, 1.5f, 0}));
    Animation(star).SetEnabled(false);
    EXPECT_EQ(star.GetTransform().LocalScale(), (platform::Vec3{2, 3, 5}));
}

TEST_F(SmallAnimationTest, ExactPosWithSpeedFiveStepsHalfAUnitPerFrameAndStopsExactlyOnTheTarget) {
    platform::SceneObject& bird = Build(R"({"name": "Bird", "transform": {"position": [0, 0, 4]}, "components": [
        {"type": "SmallAnimation", "_animType": "exactPos", "speed": 5, "exactPos": [1.5, 2]}]})");
    // The target is 2.5 units away in x and y (1.5 and 2), so a step of 0.5 is a fifth of the way:
    // 0.3 and 0.4. The step is counted per frame, not scaled by the 1/60 s.
    Frame();
    EXPECT_NEAR(LocalPosition(bird).x, 0.3f, 1e-5);
    EXPECT_NEAR(LocalPosition(bird).y, 0.4f, 1e-5);
    Frames(4);
    EXPECT_EQ(LocalPosition(bird), (platform::Vec3{1.5f, 2, 0})) << "2.5 units in five steps of 0.5";
    Frames(30);
    EXPECT_EQ(LocalPosition(bird), (platform::Vec3{1.5f, 2, 0})) << "and it stays, no overshoot";
}

TEST_F(SmallAnimationTest, ColorAnimDrivesOnlyAlphaAndDisablingGivesTheStartColourBack) {
    platform::SceneObject& root = Build(R"({"name": "Lamp", "components": [
        {"type": "SpriteRenderer", "sprite": "art/glow.svg", "color": [0.2, 0.4, 0.6, 1]},
        {"type": "SmallAnimation", "_animType": "colorAnim", "SpriteRenderer": "",
         "AnimationCurve": {"keys": [[0, 0.3]]}}]})");
    const auto& renderer = *root.GetComponent<platform::SpriteRenderer>();
    Frames(2);
    // The single key gives alpha 0.3 in place of the authored 1, while red, green and blue keep
    // their values.
    EXPECT_EQ(renderer.GetColor(), (platform::Color{0.2f, 0.4f, 0.6f, 0.3f}));
    Animation(root).SetEnabled(false);
    EXPECT_EQ(renderer.GetColor(), (platform::Color{0.2f, 0.4f, 0.6f, 1}));
}

TEST_F(SmallAnimationTest, ZRotationAddsTheCurveToTheAuthoredAngle) {
    platform::SceneObject& wheel = Build(R"({"name": "Wheel", "transform": {"rotation": 10}, "components": [
        {"type": "SmallAnimation", "_animType": "zRot", "AnimationCurve": {"keys": [[0, 30]]}}]})");
    Frame();
    // 10 authored plus 30 from the curve.
    EXPECT_EQ(wheel.GetTransform().LocalEulerZ(), 40.0f);
    Animation(wheel).SetEnabled(false);
    EXPECT_EQ(wheel.GetTransform().LocalEulerZ(), 10.0f);
}

TEST_F(SmallAnimationTest, TheFirstKeyIsRemovedOnceAfterTheSecondKeysTimeAndShortCurvesAreLeftAlone) {
    platform::SceneObject& root = Build(R"({"name": "Stage", "children": [
        {"name": "Long", "components": [{"type": "SmallAnimation", "_animType": "xPos", "deleteFirstKeyAfterStart": true,
          "AnimationCurve": {"keys": [[0, 0], [0.5, 1], [1, 2]]}}]},
        {"name": "Short", "components": [{"type": "SmallAnimation", "_animType": "xPos", "deleteFirstKeyAfterStart": true,
          "AnimationCurve": {"keys": [[0.5, 1]]}}]}]})");
    SmallAnimation& long_ = Animation(*root.Find("Long"));
    SmallAnimation& short_ = Animation(*root.Find("Short"));
    // 29 frames are 0.483 s, before the second key at 0.5 s; three more make 0.533 s, just past
    // it. The curve with one key has no second key to wait for.
    Frames(29);
    EXPECT_EQ(long_.AnimationCurve.Length(), 3u) << "half a second has not passed";
    Frames(3);
    ASSERT_EQ(long_.AnimationCurve.Length(), 2u);
    EXPECT_EQ(long_.AnimationCurve.Keys()[0].time, 0.5f) << "key 0 went";
    EXPECT_FALSE(long_.deleteFirstKeyAfterStart);
    // Two more seconds pass the time of both remaining keys, so a removal that repeated would show
    // in the length.
    Frames(120);
    EXPECT_EQ(long_.AnimationCurve.Length(), 2u) << "only once";
    EXPECT_EQ(short_.AnimationCurve.Length(), 1u);
}

TEST_F(SmallAnimationTest, DisabledBeforeItsFirstFrameItLeavesTheObjectWhereItIs) {
    platform::SceneObject& boat = Build(Boat(R"({"type": "SmallAnimation", "_animType": "yPos"})").c_str());
    // No frame may run between Build and this call, or the animation would already have started.
    Animation(boat).SetEnabled(false);
    EXPECT_EQ(LocalPosition(boat), (platform::Vec3{0.5f, 3, 2})) << "no pose was captured, so none is written";
}

}  // namespace
}  // namespace rubout
