// PrefabBuilder: turns a template into detached scene objects.
//
// Builds every object of the template with its transform and components,
// runs each component's reader from the ComponentRegistry, then fills in the
// object references the readers asked for. Nothing is attached to a scene,
// so no lifecycle callback runs: attaching is the caller's step, and by then
// the objects are completely wired. Faults throw ContentError naming the
// template, the object and the field; the half-built objects are discarded.
//
// Depends on: PrefabAsset, ContentReader, ComponentRegistry, runtime/SceneObject.
// Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/content/ContentReader.h"
#include "platform/content/PrefabAsset.h"
#include "platform/runtime/SceneObject.h"

namespace platform {

class PrefabBuilder {
public:
    // ASSETS answers the readers' asset fields: the template's own assets
    // when instantiating, the load's files while the template loads.
    PrefabBuilder(const PrefabAsset& prefab, AssetProvider& assets);

    std::vector<std::unique_ptr<SceneObject>> Build();

private:
    void BuildNode(const PrefabNode& node, SceneObject& object);
    void AddComponent(const PrefabComponent& component, std::size_t index, SceneObject& object);
    SceneObject* FindByPath(std::string_view path) const;

    const PrefabAsset& prefab_;
    ContentReader reader_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace platform
