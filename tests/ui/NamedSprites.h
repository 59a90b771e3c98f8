// NamedSprites: an asset provider for content tests that answers every
// sprite path with a small sprite named after the path, the same one each
// time, so a test can tell which asset landed in which field.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/AssetProvider.h"
#include "platform/content/ContentError.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture.h"

namespace rubout::testing {

class NamedSprites : public platform::AssetProvider {
public:
    std::shared_ptr<void> Provide(const std::string& path, std::type_index type) override {
        if (type != typeid(platform::Sprite)) throw platform::ContentError("only sprites here");
        auto& sprite = sprites_[path];
        if (!sprite)
            sprite = platform::Sprite::Whole(
                platform::Texture::FromImage({2, 2, std::vector<std::uint8_t>(16, 255)}), 100, path);
        return sprite;
    }

private:
    std::map<std::string, std::shared_ptr<platform::Sprite>> sprites_;
};

}  // namespace rubout::testing
