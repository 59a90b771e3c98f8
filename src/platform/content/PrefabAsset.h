// PrefabAsset: an object template, the parsed tree plus the assets it uses.
//
// A prefab file is one object tree; a scene file is { "roots": [ ... ] } (the
// format is written down in README.md). Loading parses the tree and builds it
// once, detached, so that every component type, field, object path and asset
// is checked at load time and a broken template fails its load rather than
// the game's first Instantiate. The assets that build asked for stay with the
// template (shared_ptrs), so a texture lives while the template or any of its
// instances uses it; sub-templates named by asset fields load with their owner.
//
// Instantiate it with platform::Instantiate (Instantiate.h).
//
// Depends on: PrefabNode, AssetProvider, ComponentRegistry, SharedAssets.
// Loaded and used on the main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/AssetProvider.h"
#include "platform/content/PrefabNode.h"

namespace platform {

class ComponentRegistry;
class SharedAssets;

class PrefabAsset {
public:
    // Parses DOCUMENT and test-builds it, taking the assets its fields name
    // from DEPENDENCIES. Throws ContentError naming ADDRESS, the object and
    // the field. REGISTRY and SHARED must outlive the template.
    static std::shared_ptr<PrefabAsset> Load(std::string address, const nlohmann::json& document,
                                             const ComponentRegistry& registry, const SharedAssets& shared,
                                             AssetProvider& dependencies);

    const std::string& Address() const { return address_; }
    // A scene file has several roots and scene-rooted paths; a prefab has one root.
    bool IsScene() const { return scene_; }
    const std::vector<PrefabNode>& Roots() const { return roots_; }
    const AssetMap& Assets() const { return assets_; }
    const ComponentRegistry& Registry() const { return *registry_; }
    const SharedAssets& Shared() const { return *shared_; }

private:
    PrefabAsset() = default;

    std::string address_;
    bool scene_ = false;
    std::vector<PrefabNode> roots_;
    AssetMap assets_;
    const ComponentRegistry* registry_ = nullptr;
    const SharedAssets* shared_ = nullptr;
};

}  // namespace platform
