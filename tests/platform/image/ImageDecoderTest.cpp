// Decoding art: SVG rasterised at its own size or the share the screen
// draws, rows top or bottom first, probed alpha from the authored-size
// raster, and errors that name the file at fault.
#include "platform/image/ImageDecoder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/image/BoxFilter.h"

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
    EXPECT_FALSE(image.opaque);
    const std::string filled = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
                               R"(<rect width="20" height="10" fill="#00ff00"/></svg>)";
    EXPECT_TRUE(ImageDecoder::DecodeBytes(Bytes(filled), "filled.svg").opaque) << "art without transparency says so";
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

// A PNG signature and header declaring WIDTH x HEIGHT, and nothing after:
// the size must be refused before any decoder looks further.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    for (const std::uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift & 0xFF);
    bytes += std::string("\x08\x06\0\0\0", 5);
    return bytes;
}

TEST(ImageDecoderTest, OnlyPngAndSvgOfABoundedDeclaredSizeAreDecoded) {
    const struct {
        const char* what;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"a bitmap of another format", "BM" + std::string(60, '\0'), "neither PNG nor SVG"},
        {"a Netpbm file declaring a huge size", "P6\n60000 60000\n255\n", "neither PNG nor SVG"},
        {"a PNG declaring 100000 x 100000", PngHeader(100000, 100000), "larger than 4096 x 4096"},
        {"a PNG declaring no width", PngHeader(0, 10), "has no pixels"},
        {"an SVG declaring 90000 x 90000",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="90000" height="90000"><rect width="9" height="9"/></svg>)",
         "larger than 4096 x 4096"},
        {"an SVG of no width", R"(<svg xmlns="http://www.w3.org/2000/svg" width="0" height="10"></svg>)",
         "has no pixels"},
        {"an SVG without a size", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9e9 9e9"></svg>)",
         "no width and height"},
    };
    for (const auto& c : cases) {
        try {
            const DecodedImage image = ImageDecoder::DecodeBytes(Bytes(c.bytes), "art.svg");
            ADD_FAILURE() << c.what << ": decoded as " << image.width << " x " << image.height;
        } catch (const ImageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("art.svg"), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(ImageDecoderTest, AnSvgAfterAnXmlDeclarationAndACommentStillDecodes) {
    const std::string svg = "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- ours -->\n" + kSvg;
    const DecodedImage image = ImageDecoder::DecodeBytes(Bytes(svg), "block.svg");
    EXPECT_EQ(image.width, 20);
    EXPECT_EQ(image.height, 10);
}

// A 40 x 40 picture with an opaque disc of radius 15 in the middle and a
// thin bar along the bottom, edges that a smaller raster would blur.
const std::string kDisc =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)"
    R"(<circle cx="20" cy="20" r="15" fill="#3366cc"/><rect x="0" y="37" width="40" height="3" fill="#000"/></svg>)";

TEST(ImageDecoderTest, AScaledSvgKeepsItsAuthoredSizeAndIsNeverRasterisedAboveIt) {
    const struct {
        float scale;
        int side;
    } cases[] = {{0.5f, 20}, {0.26f, 10}, {0.001f, 1}, {1, 40}, {2, 40}, {0, 40}, {std::nanf(""), 40}};
    for (const auto& c : cases) {
        const DecodedImage image = ImageDecoder::DecodeBytes(Bytes(kDisc), "disc.svg", {.svgScale = c.scale});
        EXPECT_EQ(image.width, c.side) << "scale " << c.scale;
        EXPECT_EQ(image.height, c.side) << "scale " << c.scale;
        EXPECT_EQ(image.AuthoredWidth(), 40) << "scale " << c.scale;
        EXPECT_EQ(image.AuthoredHeight(), 40) << "scale " << c.scale;
        EXPECT_EQ(image.rgba.size(), static_cast<std::size_t>(c.side * c.side * 4));
    }
}

TEST(ImageDecoderTest, ScaledArtOpaqueToItsEdgesStaysOpaqueToItsEdges) {
    // The loading screen's sky is 54x96 drawn over a whole screen: a part-covered
    // last column became a dark band down the right of a 780 px wide phone.
    const struct {
        int width, height;
        float scale;
    } cases[] = {{54, 96, 780.0f / 1080}, {1080, 1920, 780.0f / 1080}, {1280, 2400, 0.5f}, {30, 50, 0.7f}};
    for (const auto& c : cases) {
        const std::string svg = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)"
            R"(<rect width="{0}" height="{1}" fill="#219ebc"/></svg>)",
            c.width, c.height);
        const DecodedImage image = ImageDecoder::DecodeBytes(Bytes(svg), "sky.svg", {.svgScale = c.scale});
        EXPECT_NEAR(image.width, c.width * c.scale, 0.2 * c.width * c.scale) << c.width << "x" << c.height;
        int seams = 0;
        for (int x = 0; x < image.width; ++x)
            seams += PixelAt(image, x, 0)[3] != 255 || PixelAt(image, x, image.height - 1)[3] != 255;
        for (int y = 0; y < image.height; ++y)
            seams += PixelAt(image, 0, y)[3] != 255 || PixelAt(image, image.width - 1, y)[3] != 255;
        EXPECT_EQ(seams, 0) << c.width << "x" << c.height << " at " << c.scale << " as " << image.width << "x"
                            << image.height;
    }
}

TEST(ImageDecoderTest, RowsComeBottomFirstWhenAskedWithTheSamePixels) {
    const auto probeSome = [](int, int) { return std::vector<std::size_t>{0, 5, 99}; };
    const struct {
        const char* what;
        std::string svg;
        DecodeOptions options;
    } cases[] = {
        {"at its own size", kSvg, {}},
        {"probed and shrunk to the scale", kDisc, {.svgScale = 0.5f, .probe = probeSome}},
    };
    for (const auto& c : cases) {
        DecodeOptions bottomFirst = c.options;
        bottomFirst.rows = RowOrder::BottomFirst;
        const DecodedImage top = ImageDecoder::DecodeBytes(Bytes(c.svg), "art.svg", c.options);
        const DecodedImage bottom = ImageDecoder::DecodeBytes(Bytes(c.svg), "art.svg", bottomFirst);
        ASSERT_EQ(bottom.rows, RowOrder::BottomFirst) << c.what;
        ASSERT_EQ(bottom.rgba.size(), top.rgba.size()) << c.what;
        EXPECT_EQ(bottom.probe.samples, top.probe.samples) << c.what;
        for (int y = 0; y < top.height; ++y)
            for (int x = 0; x < top.width; ++x)
                EXPECT_EQ(PixelAt(bottom, x, top.height - 1 - y), PixelAt(top, x, y)) << c.what << ": " << x << ", " << y;
    }
}

// The probe reads the authored-size raster exactly, though the pixels kept
// are smaller; the smaller ones are that raster box-filtered down.
TEST(ImageDecoderTest, ProbedArtKeepsTheAuthoredRastersAlphaAndShrinksToTheScale) {
    const DecodedImage full = ImageDecoder::DecodeBytes(Bytes(kDisc), "disc.svg");
    std::vector<std::size_t> asked;
    for (std::size_t pixel = 0; pixel < 40 * 40; pixel += 7) asked.push_back(pixel);
    asked.push_back(40 * 40 + 3);  // outside the art: left out
    const DecodedImage probed =
        ImageDecoder::DecodeBytes(Bytes(kDisc), "disc.svg", {.svgScale = 0.5f, .probe = [&](int width, int height) {
                                                                 EXPECT_EQ(width, 40);
                                                                 EXPECT_EQ(height, 40);
                                                                 return asked;
                                                             }});
    ASSERT_EQ(probed.width, 20);
    ASSERT_EQ(probed.AuthoredWidth(), 40);
    EXPECT_EQ(probed.probe.samples.size(), asked.size() - 1);
    EXPECT_FALSE(probed.probe.At(40 * 40 + 3));
    EXPECT_FALSE(probed.probe.At(1)) << "not asked";
    for (std::size_t pixel = 0; pixel < 40 * 40; pixel += 7) {
        // Probes count from the bottom row; the full image runs top first.
        const int x = static_cast<int>(pixel % 40), y = 39 - static_cast<int>(pixel / 40);
        EXPECT_EQ(probed.probe.At(pixel), PixelAt(full, x, y)[3]) << "pixel " << pixel;
    }
    // Inside the disc the small image is the disc's colour, beside it clear,
    // and its bottom row is the bar, every pixel of it opaque.
    EXPECT_EQ(PixelAt(probed, 10, 10), PixelAt(full, 20, 20));
    EXPECT_EQ(PixelAt(probed, 0, 0)[3], 0);
    for (int x = 0; x < 20; ++x) EXPECT_EQ(PixelAt(probed, x, 19)[3], 255) << x;
    EXPECT_TRUE(ImageDecoder::DecodeBytes(Bytes(kDisc), "disc.svg", {.svgScale = 0.5f}).probe.Empty());
}

// Big enough that the decoder hands the rows it has read back to the system
// as it goes: every row must still come out whole, plain and shrunk.
TEST(ImageDecoderTest, ALargeSvgComesOutWholeThoughItsRasterIsLetGoAsItIsRead) {
    constexpr int width = 600, height = 800, bands = 8;
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)", width, height);
    for (int band = 0; band < bands; ++band)
        svg += fmt::format(R"svg(<rect y="{}" width="{}" height="{}" fill="rgb({},{},200)"/>)svg", band * 100, width, 100,
                           30 * band, 255 - 30 * band);
    svg += "</svg>";
    const DecodedImage full = ImageDecoder::DecodeBytes(Bytes(svg), "bands.svg");
    ASSERT_EQ(full.height, height);
    for (int band = 0; band < bands; ++band)
        for (const int x : {0, width / 2, width - 1})
            EXPECT_EQ(PixelAt(full, x, band * 100 + 50), (std::vector<int>{30 * band, 255 - 30 * band, 200, 255}))
                << "band " << band << ", x " << x;
    const DecodedImage shrunk = ImageDecoder::DecodeBytes(
        Bytes(svg), "bands.svg", {.svgScale = 0.5f, .probe = [](int, int) { return std::vector<std::size_t>{0}; }});
    EXPECT_EQ(shrunk.rgba, BoxFilterRgba(full.rgba.data(), width, height, width * 4, width / 2, height / 2));
}

}  // namespace
}  // namespace platform
