/*
 * Builds a detached object tree from a template in two passes. The first creates objects and
 * components depth first and lets each component's registered reader take its fields. The second
 * resolves object references by path, and runs only once every root is complete, because a path
 * may name an object built later.
 */
#include "platform/content/PrefabBuilder.h"

#include <fmt/format.h>

#include "platform/content/ComponentRegistry.h"

namespace platform {

PrefabBuilder::PrefabBuilder(const PrefabAsset& prefab, AssetProvider& assets)
    : prefab_(prefab), reader_(prefab.Address(), assets, prefab.Shared()) {}

std::vector<std::unique_ptr<SceneObject>> PrefabBuilder::Build() {
    roots_.clear();
    for (const PrefabNode& node : prefab_.Roots()) {
        roots_.push_back(SceneObject::Create(node.name));
        BuildNode(node, *roots_.back());
    }
    reader_.ResolveReferences([this](std::string_view path) { return FindByPath(path); });
    return std::move(roots_);
}

void PrefabBuilder::BuildNode(const PrefabNode& node, SceneObject& object) {
    object.SetLayer(node.layer);
    object.SetActive(node.active);
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(node.position);
    transform.SetLocalEulerZ(node.rotation);
    transform.SetLocalScale(node.scale);
    for (std::size_t i = 0; i < node.components.size(); ++i) AddComponent(node.components[i], i, object);
    // Children are attached before they are read, so messages show their full path.
    for (const PrefabNode& child : node.children) BuildNode(child, object.CreateChild(child.name));
}

void PrefabBuilder::AddComponent(const PrefabComponent& component, std::size_t index, SceneObject& object) {
    const ComponentRegistry::Entry* entry = prefab_.Registry().Find(component.type);
    if (!entry)
        throw ContentError(fmt::format("{}: object '{}', components[{}]: unknown component type '{}'",
                                       prefab_.Address(), object.Path(), index, component.type));
    // Added before its fields are read, so the reader works on a component its object already
    // owns.
    Component& added = object.AddComponent(entry->create());
    added.SetEnabled(component.enabled);
    if (!entry->read) return;
    // One reader serves the whole tree, so its context has to be replaced before each component is
    // read.
    reader_.SetContext(&object, component.type);
    try {
        entry->read(added, component.fields, reader_);
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& e) {
        // A reader that indexed its json by hand: still say where it happened.
        throw ContentError(fmt::format("{}: object '{}', {}: {}", prefab_.Address(), object.Path(), component.type,
                                       e.what()));
    }
}

// A prefab's path is looked up from its only root. In a scene, "Hall/Door" picks the root "Hall"
// and looks for "Door" inside it, while "Hall" alone gives the root itself. If two roots share a
// name the first decides, even when the rest of the path is not found in it.
SceneObject* PrefabBuilder::FindByPath(std::string_view path) const {
    if (!prefab_.IsScene()) return roots_.front()->Find(path);
    // Scene paths start at the scene, with a root's name.
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_)
        if (root->Name() == rootName)
            return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
    return nullptr;
}

}  // namespace platform
