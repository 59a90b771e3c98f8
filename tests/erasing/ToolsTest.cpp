#include "erasing/Tools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/graphics/Camera.h"
#include "platform/graphics/GraphicsWorld.h"
#include "ui/GameUiWorld.h"

namespace rubout {
namespace {

using platform::Vec2;

TEST(LerpPointerPos, ClosesThirtyPercentOfTheGapPerStepInSinglePrecision) {
    const Vec2 first = Tools::LerpPointerPos({0, 0}, {10, 0});
    EXPECT_EQ(first, (Vec2{3, 0}));
    const Vec2 second = Tools::LerpPointerPos(first, {10, 0});
    // 3 + 7 * 0.3f rounds one step above 5.1f; in double it would not.
    EXPECT_EQ(second, (Vec2{5.10000038f, 0}));
}

class PointerPosTest : public testing::GameUiWorld {};

TEST_F(PointerPosTest, PutsTheEraserOneWorldUnitAboveTheFinger) {
    // 100 pixels per unit on the 1080 x 1920 screen; the camera looks at (1, -2).
    auto& camera = ActiveScene().CreateRoot("Camera").AddComponent<platform::Camera>();
    camera.SetOrthographicSize(9.6f);
    camera.GetTransform().SetPosition({1, -2, -10});
    const platform::Vec3 worldTwoThree{640, 1460, 0};
    const Vec2 eraser = Tools::PointerPos(worldTwoThree, camera);
    EXPECT_FLOAT_EQ(eraser.x, 2);
    EXPECT_FLOAT_EQ(eraser.y, 4);
}

// Rows top first, as images are decoded.
const std::vector<std::uint8_t> kTwoByTwo = {
    255, 0, 0, 255,    0, 255, 0, 255,     // top: red, green
    0, 0, 255, 255,    255, 255, 255, 128  // bottom: blue, half-transparent white
};

TEST(DuplicateTexture, ReadsTheSourceBackThroughTheGpuIntoANewReadableTexture) {
    platform::testing::GraphicsWorld world({16, 16}, /*gl=*/true);
    if (!world.Ready()) GTEST_SKIP() << "no headless GL here";
    const auto source = platform::Texture::FromImage({2, 2, kTwoByTwo}, platform::TextureFilter::Point);
    ASSERT_FALSE(source->IsReadable());

    const auto copy = Tools::DuplicateTexture(*source);

    ASSERT_TRUE(copy->IsReadable());
    EXPECT_NE(copy->Id(), source->Id());
    EXPECT_EQ(copy->Size(), source->Size());
    // GetPixels runs from the bottom row up.
    const std::vector<platform::Color> expected = {
        {0, 0, 1, 1}, {1, 1, 1, 128 / 255.0f}, {1, 0, 0, 1}, {0, 1, 0, 1}};
    const std::vector<platform::Color> pixels = copy->GetPixels();
    ASSERT_EQ(pixels.size(), expected.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(pixels[i].r, expected[i].r, 1 / 255.0f);
        EXPECT_NEAR(pixels[i].g, expected[i].g, 1 / 255.0f);
        EXPECT_NEAR(pixels[i].b, expected[i].b, 1 / 255.0f);
        EXPECT_NEAR(pixels[i].a, expected[i].a, 1 / 255.0f);
    }
}

}  // namespace
}  // namespace rubout
