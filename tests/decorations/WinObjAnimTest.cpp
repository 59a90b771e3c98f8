/*
 * Moves a child of an offset parent to its goal and checks the position on the way, on arrival and
 * a second later.
 */
#include "decorations/WinObjAnim.h"

#include <gtest/gtest.h>

#include "DecorationWorld.h"

namespace rubout {
namespace {

using WinObjAnimTest = testing::DecorationWorld;

TEST_F(WinObjAnimTest, FiveWorldUnitsAwayItArrivesAfterFiveSecondsAndStays) {
    // The parent's offset puts the rocket at (5, 2) in the world, five units from the goal;
    // measured locally, (4, 1) would be about 4.1 away.
    platform::SceneObject& root = Build(R"({"name": "Stage", "transform": {"position": [1, 1]}, "children": [
        {"name": "Rocket", "transform": {"position": [4, 1, 3]},
         "components": [{"type": "WinObjAnim", "finalPos": [0, 2]}]}]})");
    platform::Transform& rocket = root.Find("Rocket")->GetTransform();
    Frames(240);
    EXPECT_NEAR(rocket.Position().x, 1, 1e-3) << "one unit a second, in world units";
    EXPECT_EQ(rocket.Position().z, 0.0f);
    Frames(60);
    EXPECT_EQ(rocket.Position(), (platform::Vec3{0, 2, 0}));
    Frames(60);
    EXPECT_EQ(rocket.Position(), (platform::Vec3{0, 2, 0}));
}

}  // namespace
}  // namespace rubout
