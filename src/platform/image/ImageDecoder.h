// ImageDecoder: PNG and SVG files (or bytes in memory) to RGBA8 pixels.
//
// What it is for: the content catalogue decodes art on its worker thread and
// uploads the pixels on the main thread, so decoding touches no GL and no
// SDL video, only SDL_image and SDL surfaces. SVGs rasterise at their own
// width and height, authored at 100 px per world unit. Rows come top row
// first, 4 bytes per pixel, straight (not premultiplied) alpha, matching
// RenderDevice::CreateTexture. Failures throw ImageError naming the file.
//
// Art may come from outside (a data folder, a download), so only the two
// formats we ship are decoded, told apart by their first bytes, not by
// SDL_image's guess: any other format is refused. The size an image declares
// (PNG's header, the SVG root's width and height in pixels) is checked before
// anything is decoded, so a tiny file cannot ask for gigabytes; an image
// with no pixels, or wider or taller than MaxSide, is refused.
// Depends on SDL2 and SDL2_image.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace platform {

struct DecodedImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    // Every pixel's alpha is 255 (the decoder says so; images made by hand
    // leave it false): such art may be drawn without blending.
    bool opaque = false;
};

class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ImageDecoder {
public:
    static constexpr int MaxSide = 4096;

    static DecodedImage DecodeFile(const std::filesystem::path& path);
    // NAME only labels errors ("stages/cloud.svg").
    static DecodedImage DecodeBytes(std::span<const std::uint8_t> bytes, std::string_view name);
};

}  // namespace platform
