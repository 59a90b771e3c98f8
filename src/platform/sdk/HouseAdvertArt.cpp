#include "platform/sdk/HouseAdvertArt.h"

#include "platform/base/Log.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture.h"

namespace platform {

HouseAdvertArt HouseAdvertArt::Decode(const std::filesystem::path& contentRoot) {
    HouseAdvertArt art;
    if (contentRoot.empty()) return art;
    for (std::string_view picture : Pictures) {
        const auto file = contentRoot / Folder / (std::string(picture) + ".svg");
        try {
            art.images_.emplace(picture, ImageDecoder::DecodeFile(file));
        } catch (const ImageError& error) {
            Log::Error("house advert: {}", error.what());
        }
    }
    return art;
}

std::shared_ptr<Sprite> HouseAdvertArt::Get(std::string_view picture) {
    if (const auto made = sprites_.find(picture); made != sprites_.end()) return made->second;
    const auto image = images_.find(picture);
    if (image == images_.end() || !Graphics::Exists()) return nullptr;
    auto sprite = Sprite::Whole(Texture::FromImage(image->second, TextureFilter::Linear, image->first), 100, image->first);
    sprites_.emplace(picture, sprite);
    // The pixels are on the device now; the copy on the heap has no more use.
    images_.erase(image);
    return sprite;
}

}  // namespace platform
