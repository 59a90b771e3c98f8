/*
 * Holds a finger down on two spots of the screen and checks that two decorations react and
 * recover. One hides by disabling its sprite renderer, the other by deactivating a separate
 * object, so the test reads a different flag for each. The fixture lets one frame pass before the
 * first press.
 */
#include "decorations/TutorSkip.h"

#include <gtest/gtest.h>

#include "DecorationWorld.h"
#include "decorations/ElectroChainCrutch.h"
#include "platform/ui/Button.h"

namespace rubout {
namespace {

// A character who ducks while the finger is down and a spark that goes out,
// with a button in the lower half of the screen.
class FingerDecorationsTest : public testing::DecorationWorld {
protected:
    FingerDecorationsTest() {
        platform::Image& image = AddImage(canvas, "Hint", {0, 0}, {1080, 960});
        image.GetObject().AddComponent<platform::Button>();
        // The second component sits on Wire and names Spark, so the object it switches off is not
        // the one that carries it.
        stage = &Build(R"({"name": "Stage", "children": [
            {"name": "Ninja", "components": [{"type": "SpriteRenderer", "sprite": "art/ninja.svg"}, {"type": "TutorSkip"}]},
            {"name": "Spark", "components": [{"type": "SpriteRenderer", "sprite": "art/spark.svg"}]},
            {"name": "Wire", "components": [{"type": "ElectroChainCrutch", "electroGameObj": "Spark"}]}]})");
        ninja = stage->Find("Ninja")->GetComponent<platform::SpriteRenderer>();
        spark = stage->Find("Spark");
        Frame();
    }

    // These point into the built stage and own nothing.
    platform::SceneObject* stage = nullptr;
    platform::SpriteRenderer* ninja = nullptr;
    platform::SceneObject* spark = nullptr;
};

TEST_F(FingerDecorationsTest, TheNinjaHidesAndTheSparkGoesOutWhileTheFingerIsDownAnywhereButtonsIncluded) {
    const struct {
        const char* where;
        platform::Vec2 at;
    } places[] = {{"on the picture", {540, 1500}}, {"on a button", {540, 400}}};
    for (const auto& place : places) {
        // On the second pass this also proves that the first release left nothing hidden.
        EXPECT_TRUE(ninja->IsEnabled()) << place.where;
        EXPECT_TRUE(spark->ActiveSelf()) << place.where;
        Press(place.at);
        Frames(2);
        EXPECT_FALSE(ninja->IsEnabled()) << place.where;
        EXPECT_FALSE(spark->ActiveSelf()) << place.where;
        Release(place.at);
        EXPECT_TRUE(ninja->IsEnabled()) << place.where << ", back once the finger is up";
        EXPECT_TRUE(spark->ActiveSelf()) << place.where << ", back once the finger is up";
    }
}

}  // namespace
}  // namespace rubout
