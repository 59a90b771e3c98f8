/*
 * Wraps the pixels of a DecodedImage in a temporary SDL surface and has SDL_image write them as a
 * PNG, turning each failure it detects into an ImageError.
 */
#include "platform/image/ImageEncoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

namespace platform {

void ImageEncoder::SavePng(const DecodedImage& image, const std::filesystem::path& path) {
    // Widening the width first makes the whole product size_t arithmetic; a 2x3 image needs 24
    // bytes.
    const std::size_t expected = static_cast<std::size_t>(image.width) * image.height * 4;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected)
        throw ImageError(fmt::format("cannot save {}: {}x{} pixels do not match {} bytes", path.string(), image.width,
                                     image.height, image.rgba.size()));
    // SDL only reads the pixels; the surface borrows them for the call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                              image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw ImageError(fmt::format("cannot save {}: {}", path.string(), SDL_GetError()));
    const int status = IMG_SavePNG(surface, path.string().c_str());
    // Freed before the status is checked, so the throw below cannot leak it; the borrowed pixels
    // stay with the image.
    SDL_FreeSurface(surface);
    if (status != 0) throw ImageError(fmt::format("cannot save {}: {}", path.string(), IMG_GetError()));
}

}  // namespace platform
