// The house advert's pictures are made when the advert asks for them, at the
// size the screen draws them: never above their authored size, laid out in
// their authored size whatever their texture holds.
#include "platform/sdk/HouseAdvertArt.h"

#include <gtest/gtest.h>

#include "platform/graphics/GraphicsWorld.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture.h"

namespace platform {
namespace {

const std::filesystem::path Content = std::filesystem::path(RUBOUT_SOURCE_DIR) / "content";

TEST(HouseAdvertArtTest, APictureIsMadeAtTheSizeItIsDrawnKeepingItsAuthoredLayout) {
    testing::GraphicsWorld world({540, 960});
    ASSERT_TRUE(world.Ready());
    HouseAdvertArt art(Content);
    // The cloud is authored 520 x 320; a box half as wide and taller than needed: the width sets the size.
    const auto cloud = art.Get("cloud", {260, 400});
    ASSERT_TRUE(cloud);
    EXPECT_EQ(cloud->GetTexture()->Width(), 260);
    EXPECT_EQ(cloud->GetTexture()->Height(), 160);
    EXPECT_EQ(cloud->GetTexture()->AuthoredWidth(), 520);
    EXPECT_EQ(cloud->GetTexture()->AuthoredHeight(), 320);
    EXPECT_EQ(cloud->GetRect().width, 520);
    EXPECT_EQ(cloud->GetRect().height, 320);
    EXPECT_EQ(art.Get("cloud", {520, 320}), cloud) << "a picture is made once";

    const auto sun = art.Get("sun", {2000, 2000});
    ASSERT_TRUE(sun);
    EXPECT_EQ(sun->GetTexture()->Width(), 360) << "never above its authored size";
    EXPECT_EQ(sun->GetTexture()->Height(), 360);

    EXPECT_FALSE(art.Get("moon", {100, 100})) << "a missing picture draws a plain shape";
    EXPECT_FALSE(HouseAdvertArt().Get("sun", {100, 100})) << "no content root, no pictures";
}

}  // namespace
}  // namespace platform
