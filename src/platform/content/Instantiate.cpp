/*
 * Makes live objects by running PrefabBuilder over a template with a provider that only looks
 * assets up in the template's own map. Instantiate moves the single root out of the detached
 * result and gives its ownership to the parent or, without one, to the active scene.
 */
#include "platform/content/Instantiate.h"

#include "platform/content/ContentError.h"
#include "platform/content/PrefabBuilder.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

// The assets gathered when the template loaded; an instance never loads more.
class TemplateAssets final : public AssetProvider {
public:
    explicit TemplateAssets(const PrefabAsset& prefab) : prefab_(prefab) {}
    std::shared_ptr<void> Provide(const std::string& path, std::type_index type) override {
        return Find({path, type});
    }
    std::shared_ptr<void> ProvideInline(const nlohmann::json& description, std::type_index type) override {
        return Find(InlineAssetKey(description, type));
    }

private:
    // A key recorded with a null asset is still found and returns null; only an absent key throws.
    std::shared_ptr<void> Find(const AssetKey& key) const {
        const auto it = prefab_.Assets().find(key);
        if (it == prefab_.Assets().end())
            throw ContentError("asset '" + key.first + "' was not loaded with the template");
        return it->second;
    }

    const PrefabAsset& prefab_;
};

}  // namespace

std::vector<std::unique_ptr<SceneObject>> InstantiateDetached(const PrefabAsset& prefab) {
    TemplateAssets assets(prefab);
    return PrefabBuilder(prefab, assets).Build();
}

SceneObject& Instantiate(const PrefabAsset& prefab, SceneObject* parent) {
    // Tested before building because a scene can have several roots or none, and front() below
    // needs one.
    if (prefab.IsScene()) throw ContentError(prefab.Address() + " is a scene, not a prefab to instantiate");
    std::unique_ptr<SceneObject> root = std::move(InstantiateDetached(prefab).front());
    if (parent) return parent->AddChild(std::move(root));
    return Runtime::Get().Scenes().ActiveScene().AddRoot(std::move(root));
}

}  // namespace platform
