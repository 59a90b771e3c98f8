// AssetProvider: where a template build gets the assets its fields name.
//
// An asset is identified by its content path and the type it is asked for
// ("art/cloud.svg" as a Texture and as a Sprite are two assets). A field may
// also describe an asset inline, as a JSON object made from other assets (a
// sprite: { "texture": "art/sheet.png", "rect": [...] }); equal descriptions
// are one asset. While a load
// finishes, the provider is the load's batch of files, which creates assets
// on demand; when a template is instantiated, it is the template's own set of
// assets, gathered during its load.
//
// Depends on: nothing but the standard library.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include <nlohmann/json.hpp>

namespace platform {

using AssetKey = std::pair<std::string, std::type_index>;
using AssetMap = std::map<AssetKey, std::shared_ptr<void>>;

// The key of an inline description: its text, which no content path can equal.
inline AssetKey InlineAssetKey(const nlohmann::json& description, std::type_index type) {
    return {description.dump(), type};
}

class AssetProvider {
public:
    virtual ~AssetProvider() = default;
    // The asset at PATH as TYPE. Throws ContentError saying what is wrong
    // with the asset; the caller adds where it was asked for. Null only when
    // the type's loader says this device has no use for it (sound off).
    virtual std::shared_ptr<void> Provide(const std::string& path, std::type_index type) = 0;
    // The same for an inline DESCRIPTION (a JSON object). A provider that
    // knows no inline assets (a test's) refuses them.
    virtual std::shared_ptr<void> ProvideInline(const nlohmann::json& description, std::type_index type);
};

}  // namespace platform
