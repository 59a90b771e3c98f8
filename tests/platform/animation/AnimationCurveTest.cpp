/*
 * Checks the keyframe curve two ways: built in code and read from JSON. Evaluation is probed on
 * the keys, between them, outside them under each wrap mode and on curves with no key or one. The
 * content tests go through ReadValue, which fills an existing curve or throws ContentValueError.
 * Bump supplies the same three-key shape wherever only the wrap modes or the set of keys matter.
 */
#include "platform/animation/AnimationCurve.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/content/ContentValue.h"

namespace platform {
namespace {

using Wrap = AnimationCurve::WrapMode;

// A bump from 0 up to 1 at t = 1 and back to 0 at t = 2, flat at every key.
AnimationCurve Bump(Wrap pre, Wrap post) { return AnimationCurve({{0, 0}, {1, 1}, {2, 0}}, pre, post); }

TEST(AnimationCurve, PassesThroughItsKeysAndEasesBetweenFlatOnes) {
    const AnimationCurve curve = Bump(Wrap::Clamp, Wrap::Clamp);
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    // With both slopes 0 the segment is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.15625f) << "smoothstep, not a straight line";
}

TEST(AnimationCurve, FollowsTheSlopesOfItsKeys) {
    // A key lists time, value, incoming slope, outgoing slope. Slope 1 out of the first key and
    // into the second makes the segment a straight line; flat keys would give 0.15625 here.
    const AnimationCurve line({{0, 0, 0, 1}, {1, 1, 1, 0}});
    EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 0.25f);
}

struct WrapCase {
    const char* name;
    Wrap pre, post;
    float time, expected;
};

class AnimationCurveWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(AnimationCurveWrapTest, ReadsOutsideItsKeysAsTheWrapModeSays) {
    const WrapCase& c = GetParam();
    EXPECT_NEAR(Bump(c.pre, c.post).Evaluate(c.time), c.expected, 1e-5f);
}

// The bump spans 2 units, so looping reads 3.0 as 1.0 and -1.5 as 0.5. Ping-pong has a period of
// 4: 2.5 runs back to 1.5, and 5.0 comes around to 1.0. At 2.5 a loop would read 0.5, so the 0
// expected there shows that the post mode decides.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnimationCurveWrapTest,
    ::testing::Values(WrapCase{"ClampHoldsTheLastValue", Wrap::Clamp, Wrap::Clamp, 7.0f, 0.0f},
                      WrapCase{"ClampHoldsTheFirstValue", Wrap::Loop, Wrap::Clamp, 2.5f, 0.0f},
                      WrapCase{"LoopRepeatsAfterTheEnd", Wrap::Clamp, Wrap::Loop, 3.0f, 1.0f},
                      WrapCase{"LoopRepeatsBeforeTheStart", Wrap::Loop, Wrap::Clamp, -1.5f, 0.5f},
                      WrapCase{"PingPongRunsBack", Wrap::Clamp, Wrap::PingPong, 2.5f, 0.5f},
                      WrapCase{"PingPongComesAroundAgain", Wrap::Clamp, Wrap::PingPong, 5.0f, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnimationCurve, WithoutKeysReadsZeroAndWithOneKeyReadsItsValue) {
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
    EXPECT_EQ(AnimationCurve({{2, 0.7f}}).Evaluate(-5), 0.7f);
}

TEST(AnimationCurve, RemovingTheFirstKeyStartsTheCurveAtTheNext) {
    AnimationCurve curve = Bump(Wrap::Clamp, Wrap::Clamp);
    curve.RemoveKey(0);
    // An index past the end is ignored, so two of the three keys remain.
    curve.RemoveKey(9);
    EXPECT_EQ(curve.Length(), 2u);
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 1);
}

TEST(AnimationCurveContent, ReadsKeysInAnyOrderWithOptionalSlopesAndWrapModes) {
    AnimationCurve curve;
    ReadValue(nlohmann::json::parse(R"({"keys": [[1, 1, 1, 0], [0, 0]], "postWrap": "Loop"})"), curve);
    ASSERT_EQ(curve.Length(), 2u);
    EXPECT_EQ(curve.Keys()[0].time, 0);
    EXPECT_EQ(curve.Keys()[1].inTangent, 1);
    // The span is 1 long, so time 2 wraps to 0; clamping would read 1.
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 0) << "looped back to the first key";
}

TEST(AnimationCurveContent, RefusesKeysOfTheWrongShapeAndUnknownWrapModes) {
    AnimationCurve curve;
    EXPECT_THROW(ReadValue(nlohmann::json::parse(R"({"keys": [[0, 1, 2]]})"), curve), ContentValueError);
    EXPECT_THROW(ReadValue(nlohmann::json::parse(R"({"keys": [], "preWrap": "Mirror"})"), curve), ContentValueError);
    EXPECT_THROW(ReadValue(nlohmann::json::parse("[0, 1]"), curve), ContentValueError);
}

}  // namespace
}  // namespace platform
