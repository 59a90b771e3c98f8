/*
 * Checks the eraser's helpers: smoothing the pointer, placing the eraser in the world, copying a
 * texture back from the GPU and building an object's erase mask. The pointer tests are plain
 * arithmetic with exact or near-exact results. The texture and mask tests need a headless GL
 * context and skip themselves where there is none. The mask test compares each way of holding the
 * same art with one reference mask decoded at full size.
 */
#include "erasing/Tools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "platform/graphics/Camera.h"
#include "platform/graphics/GraphicsWorld.h"
#include "platform/graphics/Sprite.h"
#include "platform/image/ImageDecoder.h"
#include "ui/GameUiWorld.h"

namespace rubout {
namespace {

using platform::Vec2;

// The second step starts from the first one's result: 10 - 3 leaves a gap of 7, of which 30
// percent is 2.1. The comparison is exact, so a change of precision or of the order of operations
// shows up here.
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
    // Orthographic size is half the visible height, so 1920 pixels cover 19.2 units, which gives
    // the 100 pixels per unit.
    camera.SetOrthographicSize(9.6f);
    camera.GetTransform().SetPosition({1, -2, -10});
    // The screen's centre (540, 960) shows (1, -2). This point lies 100 pixels right and 500 up,
    // so it is world (2, 3), and the lift of one unit makes it (2, 4).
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
    // Without this the copy's readability below would prove nothing.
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
    // One step of an 8-bit channel is allowed for rounding on the way through the GPU.
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(pixels[i].r, expected[i].r, 1 / 255.0f);
        EXPECT_NEAR(pixels[i].g, expected[i].g, 1 / 255.0f);
        EXPECT_NEAR(pixels[i].b, expected[i].b, 1 / 255.0f);
        EXPECT_NEAR(pixels[i].a, expected[i].a, 1 / 255.0f);
    }
}

// Thin strokes and a small dot that a half-size raster would thin out or
// lose: its mask would differ from the authored-size one.
constexpr const char* kSpeckled =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="48">)"
    R"(<rect x="4" y="0" width="1" height="48" fill="#000"/><rect x="0" y="21" width="64" height="1" fill="#000"/>)"
    R"(<circle cx="44" cy="9" r="1.5" fill="#000"/><path d="M10 40 L60 30" stroke="#000" stroke-width="0.8"/></svg>)";

// However its art was decoded and uploaded, an object's mask is the one of
// its whole authored-size raster.
TEST(MaskOf, EveryWayOfHoldingTheArtGivesTheAuthoredSizeMask) {
    platform::testing::GraphicsWorld world({16, 16}, /*gl=*/true);
    if (!world.Ready()) GTEST_SKIP() << "no headless GL here";
    // The process id keeps test processes that run side by side from sharing the file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("rubout-mask-of-" + std::to_string(::getpid()) + ".svg");
    // The temporary stream closes at the end of this statement, so the art is on disk before the
    // first decode.
    std::ofstream(file) << kSpeckled;
    // Keeps only the alpha byte, the fourth of each pixel; the art is all black, so the colour
    // channels carry nothing.
    const auto colours = [](const platform::DecodedImage& image) {
        std::vector<platform::Color> pixels;
        for (std::size_t at = 0; at < image.rgba.size(); at += 4)
            pixels.push_back({0, 0, 0, image.rgba[at + 3] / 255.0f});
        return pixels;
    };
    const platform::Rect whole{0, 0, 64, 48};
    const EraseMask expected = EraseMask::FromSprite(
        colours(platform::ImageDecoder::DecodeFile(file, {.rows = platform::RowOrder::BottomFirst})), whole);
    const EraseMask halfSize = EraseMask::FromSprite(
        colours(platform::ImageDecoder::DecodeFile(file, {.svgScale = 0.5f, .rows = platform::RowOrder::BottomFirst})),
        {0, 0, 32, 24});
    ASSERT_NE(halfSize.Cells(), expected.Cells()) << "the art must tell the sizes apart";

    // Gives the decoder the pixels that a mask over the full width and height samples.
    const auto probe = [](int width, int height) {
        return EraseMask::SamplePixels({0, 0, static_cast<float>(width), static_cast<float>(height)});
    };
    const struct {
        const char* how;
        platform::DecodeOptions options;
    } cases[] = {
        {"probed by the decoder, held at half size", {.svgScale = 0.5f, .probe = probe}},
        {"held at half size, unprobed: the file is read again", {.svgScale = 0.5f}},
        {"held at its authored size: read back from the texture", {}},
    };
    // Rows are read bottom first, as for the reference mask; otherwise the masks would be flipped
    // against each other.
    for (const auto& c : cases) {
        platform::DecodeOptions options = c.options;
        options.rows = platform::RowOrder::BottomFirst;
        const auto texture = platform::Texture::FromImage(platform::ImageDecoder::DecodeFile(file, options),
                                                          platform::TextureFilter::Linear, "speckled", file);
        // The sprite's rectangle stays at the authored 64 x 48 even where the texture holds only
        // 32 x 24.
        const platform::Sprite sprite(texture, whole);
        EXPECT_EQ(Tools::MaskOf(sprite).Cells(), expected.Cells()) << c.how;
    }
    // The unprobed case reads the file again, so it must stay until the loop is done.
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace rubout
