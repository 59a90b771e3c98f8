// HouseAdvertArt: the pictures of the SDK's house advert (content/art/ads/).
//
// What it offers: Get makes the sprite of one picture the first time the
// advert shows it, at the size the screen draws it (never above its
// authored size), so a run that never shows the advert holds none of its
// pixels. Without a content root, with a picture missing or broken, or
// without a render device (logic tests), Get gives null and the advert draws
// plain coloured shapes instead.
//
// Depends on: image (ImageDecoder, BoxFilter), graphics (Texture, Sprite), Log.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Math.h"

namespace platform {

class Sprite;

class HouseAdvertArt {
public:
    static constexpr std::string_view Folder = "art/ads";
    static constexpr std::array<std::string_view, 5> Pictures = {"sun", "cloud", "eraser", "close", "badge"};

    HouseAdvertArt() = default;
    explicit HouseAdvertArt(std::filesystem::path contentRoot) : contentRoot_(std::move(contentRoot)) {}

    // DRAWN: the screen pixels of the box the picture is fitted into.
    std::shared_ptr<Sprite> Get(std::string_view picture, Vec2 drawn);

private:
    std::filesystem::path contentRoot_;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
};

}  // namespace platform
