// HouseAdvertArt: the pictures of the SDK's house advert (content/art/ads/).
//
// What it offers: Decode reads and rasterises the SVGs, blocking file work
// that the SDK runs on its start-up worker; Get makes the sprite of one
// picture on the main thread the first time it is asked for. Without a
// content root, with a picture missing, or without a render device (logic
// tests), Get gives null and the advert draws plain coloured shapes instead.
//
// Depends on: image/ImageDecoder, graphics (Texture, Sprite), Log.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/image/ImageDecoder.h"

namespace platform {

class Sprite;

class HouseAdvertArt {
public:
    static constexpr std::string_view Folder = "art/ads";
    static constexpr std::array<std::string_view, 5> Pictures = {"sun", "cloud", "eraser", "close", "badge"};

    static HouseAdvertArt Decode(const std::filesystem::path& contentRoot);

    std::shared_ptr<Sprite> Get(std::string_view picture);

private:
    std::map<std::string, DecodedImage, std::less<>> images_;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
};

}  // namespace platform
