// Particles: emission along the path travelled, over time and in a burst,
// lifetimes, flight, colour and size over lifetime, and what Play, Stop and
// Clear do to emission and to live particles.
#include "GraphicsWorld.h"

#include "platform/graphics/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

constexpr float kFrame = 1.0f / 60;

class ParticleSystemTest : public ::testing::Test {
protected:
    // Moves only the transform; particles appear along the path when the next Simulate compares
    // the new position with the last one.
    void MoveTo(float x) { object_.GetTransform().SetLocalPosition({x, 0, 0}); }
    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (const auto& p : particles_.Particles()) xs.push_back(p.position.x);
        return xs;
    }

    // The order of these three matters: members are initialised as declared, and each reference is
    // taken from the one before it.
    testing::GraphicsWorld world_{{64, 64}};
    SceneObject& object_ = world_.ActiveScene().CreateRoot("Eraser");
    ParticleSystem& particles_ = object_.AddComponent<ParticleSystem>();
};

// A rate of 10 per unit means one particle every 0.1. The distance left over must carry from frame
// to frame: stopping at 0.45 emits up to 0.4 and keeps 0.05, so the next particle falls at 0.5,
// not at 0.55. The frame without movement adds nothing, and the last move yields 0.6 and 0.7.
TEST_F(ParticleSystemTest, DistanceEmissionSpacesParticlesEvenlyAlongThePathAcrossFrames) {
    particles_.SetRateOverTime(0);
    particles_.SetRateOverDistance(10);
    ASSERT_TRUE(particles_.IsPlaying()) << "plays on awake";
    MoveTo(0.45f);
    particles_.Simulate(kFrame);
    MoveTo(0.53f);
    particles_.Simulate(kFrame);
    MoveTo(0.53f);
    particles_.Simulate(kFrame);
    MoveTo(0.72f);
    particles_.Simulate(kFrame);
    const std::vector<float> expected{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
    ASSERT_EQ(Xs().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(Xs()[i], expected[i], 1e-4f);
}

// Far from the origin a float no longer moves by one spacing: a loop that
// stepped a float position towards its target never ended there.
TEST_F(ParticleSystemTest, APathFarFromTheOriginEndsAndEmitsNoMoreThanTheSystemHolds) {
    particles_.SetRateOverTime(0);
    particles_.SetRateOverDistance(10);
    particles_.SetMaxParticles(50);
    // This single step asks for about 1e8 particles, so the limit of 50 has to bound the work as
    // well as the result.
    MoveTo(1e7f);
    particles_.Simulate(kFrame);
    MoveTo(2e7f);
    particles_.Simulate(kFrame);
    EXPECT_EQ(particles_.Particles().size(), 50u);
    // Neighbouring floats near 2e7 are 2 apart, so this sum rounds back to 2e7 and the path has no
    // length.
    MoveTo(2e7f + 0.25f);
    particles_.Simulate(kFrame);
    EXPECT_EQ(particles_.Particles().size(), 50u);
}

TEST_F(ParticleSystemTest, TimeEmissionTakesTheStartValuesOfItsMomentAndParticlesExpire) {
    particles_.SetRateOverTime(30);  // one every other frame
    // At half a particle per frame, births fall on the second and fourth steps, before and after
    // the colour change. By the sixth step the first is four frames old and gone, while the second
    // is two frames old and a third is born. The extra half frame keeps expiry clear of a rounding
    // tie.
    particles_.SetStartLifetime(3.5f * kFrame);
    particles_.Simulate(kFrame);
    particles_.Simulate(kFrame);
    particles_.SetStartColor(Color::Clear());
    particles_.Simulate(kFrame);
    particles_.Simulate(kFrame);
    ASSERT_EQ(particles_.Particles().size(), 2u);
    EXPECT_EQ(particles_.Particles()[0].color, Color::White());
    EXPECT_EQ(particles_.Particles()[1].color, Color::Clear());
    particles_.Simulate(kFrame);
    particles_.Simulate(kFrame);
    EXPECT_EQ(particles_.Particles().size(), 2u) << "the first has run out, a third is born";
}

TEST_F(ParticleSystemTest, StopEndsEmissionClearRemovesTheLiveOnesAndPlayStartsWhereTheSystemIs) {
    particles_.SetRateOverTime(0);
    particles_.SetRateOverDistance(10);
    MoveTo(0.35f);
    particles_.Simulate(kFrame);
    particles_.Stop();
    MoveTo(1);
    particles_.Simulate(kFrame);
    EXPECT_EQ(Xs().size(), 3u) << "stopped: nothing new, the live ones stay";
    particles_.Clear();
    EXPECT_TRUE(Xs().empty());
    // Moved before Play on purpose: Play takes the current position as the start of the path, so
    // only 5 to 5.15 counts and one particle fits, at 5.1.
    MoveTo(5);
    particles_.Play();
    MoveTo(5.15f);
    particles_.Simulate(kFrame);
    ASSERT_EQ(Xs().size(), 1u) << "no trail from where it stopped";
    EXPECT_NEAR(Xs()[0], 5.1f, 1e-4f);
}

TEST_F(ParticleSystemTest, ABurstFliesOutWithinItsSpreadFallsAndFadesAndShrinksOverItsLifetime) {
    // The system already plays on awake, so it is stopped until the burst is configured; Play then
    // starts it with these values.
    particles_.Stop();
    particles_.SetRateOverTime(0);
    particles_.SetBurstCount(12);
    particles_.SetStartSpeed({2, 4});
    particles_.SetDirection(90);
    particles_.SetSpread(60);
    particles_.SetGravity(3);
    particles_.SetStartLifetime(1);
    particles_.SetStartSize(0.5f);
    particles_.SetEndSizeScale(0);
    particles_.SetStartColors({{1, 0, 0, 1}, {0, 0, 1, 1}});
    particles_.SetEndColor(Color{1, 1, 1, 0});
    particles_.Play();
    particles_.Simulate(kFrame);
    ASSERT_EQ(particles_.Particles().size(), 12u) << "the whole burst at once";
    // The step above gave birth to the burst; these 30 bring its age to 0.5 s, half the lifetime.
    for (int frame = 0; frame < 30; ++frame) particles_.Simulate(kFrame);
    ASSERT_EQ(particles_.Particles().size(), 12u) << "once only, and all still alive";
    for (const auto& p : particles_.Particles()) {
        // Gravity has taken 3 * 0.5 = 1.5 off the vertical velocity by now. Adding it back
        // recovers the launch velocity, whose heading may lie 30 degrees either side of 90.
        const float heading = std::atan2(p.velocity.y + 3 * 30 * kFrame, p.velocity.x) * 180 / 3.14159265f;
        EXPECT_NEAR(heading, 90, 30.01f) << "within the spread";
        const float speed = std::hypot(p.velocity.x, p.velocity.y + 3 * 30 * kFrame);
        EXPECT_GE(speed, 2 - 1e-3f);
        EXPECT_LE(speed, 4 + 1e-3f);
        // Holds even for the slowest, most slanted launch: speed 2 at 60 degrees climbs about 0.87
        // in half a second and falls back about 0.38.
        EXPECT_GT(p.position.y, 0) << "it left the centre upward";
        EXPECT_NEAR(p.size, 0.25f, 0.01f) << "half-way to nothing";
        EXPECT_NEAR(p.color.a, 0.5f, 0.01f) << "half faded";
        EXPECT_TRUE(p.startColor == (Color{1, 0, 0, 1}) || p.startColor == (Color{0, 0, 1, 1}));
    }
    // Makes 61 steps of age against a lifetime of 60, one spare so that rounding cannot keep a
    // particle alive.
    for (int frame = 0; frame < 31; ++frame) particles_.Simulate(kFrame);
    EXPECT_TRUE(particles_.Particles().empty()) << "a second later they are gone";
}

}  // namespace
}  // namespace platform
