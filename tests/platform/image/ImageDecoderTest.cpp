// Decoding art: SVG rasterised at its own size, rows top first, and errors
// that name the file at fault.
#include "platform/image/ImageDecoder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace platform {
namespace {

std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A red block in the top-left quarter of a 20x10 picture.
const std::string kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
    R"(<rect x="0" y="0" width="10" height="5" fill="#ff0000"/></svg>)";

std::vector<int> PixelAt(const DecodedImage& image, int x, int y) {
    const auto* p = &image.rgba[static_cast<std::size_t>((y * image.width + x) * 4)];
    return {p[0], p[1], p[2], p[3]};
}

TEST(ImageDecoderTest, AnSvgRasterisesAtItsOwnSizeWithTheTopRowFirst) {
    const DecodedImage image = ImageDecoder::DecodeBytes(Bytes(kSvg), "block.svg");
    ASSERT_EQ(image.width, 20);
    ASSERT_EQ(image.height, 10);
    ASSERT_EQ(image.rgba.size(), 20u * 10u * 4u);
    EXPECT_EQ(PixelAt(image, 3, 2), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(image, 3, 8)[3], 0) << "below the block is transparent";
    EXPECT_EQ(PixelAt(image, 15, 2)[3], 0) << "right of the block is transparent";
}

TEST(ImageDecoderTest, FailuresNameTheFile) {
    const std::string junk = "not an image at all";
    const struct {
        const char* name;
        std::function<void()> decode;
    } cases[] = {
        {"missing/cloud.png", [] { ImageDecoder::DecodeFile("missing/cloud.png"); }},
        {"junk.png", [&] { ImageDecoder::DecodeBytes(Bytes(junk), "junk.png"); }},
    };
    for (const auto& c : cases) {
        try {
            c.decode();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const ImageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace platform
