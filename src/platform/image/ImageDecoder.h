// ImageDecoder: PNG and SVG files (or bytes in memory) to RGBA8 pixels.
//
// What it is for: the content catalogue decodes art on its worker thread and
// uploads the pixels on the main thread, so decoding touches no GL and no
// SDL video, only SDL_image and SDL surfaces. SVGs are authored at 100 px
// per world unit and rasterise at their own width and height, or at a share
// of it (DecodeOptions::svgScale) when the screen draws them smaller; the
// image then still knows its authored size, the one sprites are laid out in.
// Rows come top row first unless asked otherwise, 4 bytes per pixel,
// straight (not premultiplied) alpha. Failures throw ImageError naming the file.
//
// Art whose alpha must be read exactly as its authored-size raster has it
// (the erase masks sample single pixels of it) names those pixels in
// DecodeOptions::probe: such an SVG rasterises at its authored size, the
// probed alphas are kept, and the pixels are box-filtered down to the scale.
// Decodes side by side may count what they hold against a DecodeBudget
// (DecodeOptions::budget): each waits for its share before it rasterises.
// The raster's rows go back to the system as they are copied or shrunk, so
// a decode never holds its raster and the image in full at once.
//
// Art may come from outside (a data folder, a download), so only the two
// formats we ship are decoded, told apart by their first bytes, not by
// SDL_image's guess: any other format is refused. The size an image declares
// (PNG's header, the SVG root's width and height in pixels) is checked before
// anything is decoded, so a tiny file cannot ask for gigabytes; an image
// with no pixels, or wider or taller than MaxSide, is refused.
// Depends on SDL2 and SDL2_image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/RowOrder.h"
#include "platform/image/DecodeBudget.h"

namespace platform {

// The alpha of chosen pixels of an image's authored-size raster, numbered
// row-major from the bottom row.
struct AlphaProbe {
    std::vector<std::pair<std::size_t, std::uint8_t>> samples;  // by pixel, ascending

    // Nothing when PIXEL was not probed.
    std::optional<std::uint8_t> At(std::size_t pixel) const;
    bool Empty() const { return samples.empty(); }
};

struct DecodedImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    // Every pixel's alpha is 255 (the decoder says so; images made by hand
    // leave it false): such art may be drawn without blending.
    bool opaque = false;
    RowOrder rows = RowOrder::TopFirst;
    // The size the art is authored at (an SVG's declared size rounded up, a
    // PNG's own); 0 means width and height.
    int authoredWidth = 0, authoredHeight = 0;
    AlphaProbe probe = {};

    int AuthoredWidth() const { return authoredWidth ? authoredWidth : width; }
    int AuthoredHeight() const { return authoredHeight ? authoredHeight : height; }
};

struct DecodeOptions {
    // The share of its authored size an SVG is rasterised at, for a screen
    // that draws art smaller than authored. Kept within (0, 1]: art is never
    // rasterised above its authored size. PNGs keep their size.
    float svgScale = 1;
    RowOrder rows = RowOrder::TopFirst;
    // Given the authored size, the pixels whose alpha is kept in
    // DecodedImage::probe (numbered as AlphaProbe numbers them).
    std::function<std::vector<std::size_t>(int width, int height)> probe = {};
    // What the decode's pixels count against while it runs; none: no limit.
    DecodeBudget* budget = nullptr;
};

class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ImageDecoder {
public:
    static constexpr int MaxSide = 4096;

    static DecodedImage DecodeFile(const std::filesystem::path& path, const DecodeOptions& options = {});
    // NAME only labels errors ("stages/cloud.svg").
    static DecodedImage DecodeBytes(std::span<const std::uint8_t> bytes, std::string_view name,
                                    const DecodeOptions& options = {});
    struct PixelSize {
        int width = 0, height = 0;
    };
    // The pixel size an SVG of the authored size rasterises at for SCALE (as
    // DecodeOptions::svgScale is kept), never below one pixel. The rasteriser
    // scales both axes alike, so sides that do not both come out whole leave a
    // part-covered last column or row: a dark seam where the art is opaque to
    // its edge, and a wide one where a small picture is drawn stretched. So
    // the share moves to the nearest one at which both sides are whole, when
    // that is within a fifth of SCALE; otherwise each side is rounded.
    static PixelSize ScaledSize(int authoredWidth, int authoredHeight, float scale);
    // The size a PNG or SVG is authored at, read from its header alone (no
    // pixel is decoded), checked as a decode checks it: the size DecodedImage's
    // AuthoredWidth and AuthoredHeight give once it is decoded. Throws ImageError.
    static PixelSize AuthoredSize(std::span<const std::uint8_t> bytes, std::string_view name);
};

}  // namespace platform
