// A sprite of art rasterised smaller than authored keeps its world size and
// its texture coordinates: it is laid out in the authored pixels.
#include "platform/graphics/Sprite.h"

#include <gtest/gtest.h>

#include "platform/graphics/GraphicsWorld.h"

namespace platform {
namespace {

TEST(SpriteTest, ArtRasterisedSmallerKeepsItsWorldSizeAndTextureCoordinates) {
    testing::GraphicsWorld world({16, 16});
    // 300 x 200 authored, held as 150 x 100 (or 1:1).
    const auto texture = [](int width, int height) {
        DecodedImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 255)};
        image.authoredWidth = 300;
        image.authoredHeight = 200;
        return Texture::FromImage(image);
    };
    for (const auto& art : {texture(150, 100), texture(300, 200)}) {
        SCOPED_TRACE(art->Width());
        const auto whole = Sprite::Whole(art, 100);
        EXPECT_EQ(whole->GetRect(), (Rect{0, 0, 300, 200}));
        EXPECT_EQ(whole->LocalBounds().extents, (Vec3{1.5f, 1, 0}));
        EXPECT_EQ(whole->UvRect(), (Rect{0, 0, 1, 1}));
        const Sprite cut(art, {150, 50, 150, 100}, {0.5f, 0.5f}, 100);
        EXPECT_EQ(cut.UvRect(), (Rect{0.5f, 0.25f, 0.5f, 0.5f}));
        EXPECT_EQ(cut.LocalBounds().extents, (Vec3{0.75f, 0.5f, 0}));
    }
}

}  // namespace
}  // namespace platform
