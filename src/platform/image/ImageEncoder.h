// ImageEncoder: RGBA8 pixels (top row first, as ImageDecoder gives them) to a
// PNG file, for tools that compose pictures of the game, such as the
// designers' gallery. Failures throw ImageError naming the file.
// Depends on SDL2 and SDL2_image.
#pragma once

#include <filesystem>

#include "platform/image/ImageDecoder.h"

namespace platform {

class ImageEncoder {
public:
    static void SavePng(const DecodedImage& image, const std::filesystem::path& path);
};

}  // namespace platform
