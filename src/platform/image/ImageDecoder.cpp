#include "platform/image/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <mutex>

namespace platform {
namespace {

// IMG_Init is not reference counted and may be reached from several worker
// threads at once; once per process is all it needs.
void InitCodecsOnce() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG); });
}

}  // namespace

DecodedImage ImageDecoder::DecodeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ImageError(fmt::format("cannot open image {}", path.string()));
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return DecodeBytes(bytes, path.string());
}

DecodedImage ImageDecoder::DecodeBytes(std::span<const std::uint8_t> bytes, std::string_view name) {
    InitCodecsOnce();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) throw ImageError(fmt::format("cannot read image {}: {}", name, SDL_GetError()));
    // Loaded without a type hint: SDL_image tells PNG from SVG by content.
    SDL_Surface* loaded = IMG_Load_RW(stream, 1);
    if (!loaded) throw ImageError(fmt::format("cannot decode image {}: {}", name, IMG_GetError()));
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) throw ImageError(fmt::format("cannot convert image {}: {}", name, SDL_GetError()));

    DecodedImage image{rgba->w, rgba->h, {}};
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    image.rgba.resize(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(image.rgba.data() + rowBytes * static_cast<std::size_t>(row),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch,
                    rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace platform
