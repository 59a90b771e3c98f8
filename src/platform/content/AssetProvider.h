// AssetProvider: where a template build gets the assets its fields name.
//
// An asset is identified by its content path and the type it is asked for
// ("art/cloud.svg" as a Texture and as a Sprite are two assets). While a load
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

namespace platform {

using AssetKey = std::pair<std::string, std::type_index>;
using AssetMap = std::map<AssetKey, std::shared_ptr<void>>;

class AssetProvider {
public:
    virtual ~AssetProvider() = default;
    // The asset at PATH as TYPE, never null. Throws ContentError saying what
    // is wrong with the asset; the caller adds where it was asked for.
    virtual std::shared_ptr<void> Provide(const std::string& path, std::type_index type) = 0;
};

}  // namespace platform
