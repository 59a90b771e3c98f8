/*
 * Makes sprites on demand from the SVG pictures under the content root and keeps them by name. A
 * first request decodes the file, shrinks the pixels to the box they are drawn in and uploads a
 * texture; later requests for that name return the stored sprite.
 */
#include "platform/sdk/HouseAdvertArt.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture.h"
#include "platform/image/BoxFilter.h"
#include "platform/image/ImageDecoder.h"

namespace platform {

std::shared_ptr<Sprite> HouseAdvertArt::Get(std::string_view picture, Vec2 drawn) {
    // The name alone is the key: a later request with another DRAWN size gets the sprite made for
    // the first.
    if (const auto made = sprites_.find(picture); made != sprites_.end()) return made->second;
    if (contentRoot_.empty() || !Graphics::Exists()) return nullptr;
    const auto file = contentRoot_ / Folder / (std::string(picture) + ".svg");
    DecodedImage image;
    try {
        image = ImageDecoder::DecodeFile(file);
    } catch (const ImageError& error) {
        Log::Error("house advert: {}", error.what());
        // Nothing is stored on failure, so the next request tries the file again.
        return nullptr;
    }
    // The picture keeps its aspect inside the box: the tighter axis sets its size.
    const int authoredWidth = image.AuthoredWidth(), authoredHeight = image.AuthoredHeight();
    // A 400x400 picture in a 200x100 box gets min(0.5, 0.25) = 0.25, about 100x100.
    const float fit = std::min(drawn.x / static_cast<float>(authoredWidth), drawn.y / static_cast<float>(authoredHeight));
    const ImageDecoder::PixelSize scaled = ImageDecoder::ScaledSize(authoredWidth, authoredHeight, fit);
    // Capped at the decoded size, so pixels are never enlarged.
    const int width = std::min(image.width, scaled.width);
    const int height = std::min(image.height, scaled.height);
    if (width < image.width || height < image.height) {
        image.rgba = BoxFilterRgba(image.rgba.data(), image.width, image.height,
                                   static_cast<std::size_t>(image.width) * 4, width, height);
        image.authoredWidth = authoredWidth;
        image.authoredHeight = authoredHeight;
        image.width = width;
        image.height = height;
    }
    const std::string name(picture);
    auto sprite = Sprite::Whole(Texture::FromImage(image, TextureFilter::Linear, name), 100, name);
    sprites_.emplace(name, sprite);
    return sprite;
}

}  // namespace platform
