/*
 * Runs a light component for half a second of fixed steps and reads the colour it wrote back from
 * the material it was given.
 */
#include "decorations/BackLight.h"

#include <gtest/gtest.h>

#include "DecorationWorld.h"

namespace rubout {
namespace {

using BackLightTest = testing::DecorationWorld;

TEST_F(BackLightTest, EveryLightOnTheSharedMaterialPulsesWithTheCurveAtRunningTimeTimesSpeed) {
    auto material = std::make_shared<platform::Material>(nullptr, "Light");
    platform::SceneObject& lamp = ActiveScene().CreateRoot("Lamp");
    BackLight& light = lamp.AddComponent<BackLight>();
    // The curve returns its own time, so alpha equals the time asked for: 0.5 s at speed 3 gives
    // 1.5.
    light.animationCurve = platform::AnimationCurve({{0, 0, 1, 1}, {100, 100, 1, 1}});
    light.speed = 3;
    light.lightMat = material;
    Frames(30);
    const platform::Vec4 colour = material->GetVector(BackLight::ColorProperty);
    EXPECT_EQ(colour.x + colour.y + colour.z, 0.0f) << "black, only alpha carries the pulse";
    EXPECT_NEAR(colour.w, Now() * 3, 1e-4);
}

}  // namespace
}  // namespace rubout
