/*
 * Owns a scene's root objects and tells them when their activity in the hierarchy may have
 * changed, either because they were added or because the whole scene was loaded or unloaded.
 */
#include "platform/runtime/Scene.h"

#include <algorithm>

namespace platform {

Scene::~Scene() = default;

SceneObject& Scene::AddRoot(std::unique_ptr<SceneObject> root) {
    SceneObject& added = *root;
    roots_.push_back(std::move(root));
    added.SetSceneRecursive(this);
    added.OnHierarchyActivityChanged(false);
    return added;
}

SceneObject& Scene::CreateRoot(std::string name) { return AddRoot(SceneObject::Create(std::move(name))); }

SceneObject* Scene::Find(std::string_view path) const {
    // For "Canvas/Title" the root name is "Canvas" and "Title" is searched below it. The first
    // root with that name decides; later ones with the same name are not tried.
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->Name() != rootName) continue;
        return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
    }
    return nullptr;
}

std::unique_ptr<SceneObject> Scene::DetachRoot(SceneObject& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<SceneObject> detached = std::move(*it);
    roots_.erase(it);
    return detached;
}

void Scene::SetLoaded(bool loaded) {
    if (loaded_ == loaded) return;
    // Weak handles are collected first because the callbacks may destroy or detach roots, which
    // would disturb a loop over the list itself.
    std::vector<Handle<SceneObject>> roots;
    for (const auto& root : roots_) roots.emplace_back(root.get());
    loaded_ = loaded;
    for (const auto& root : roots)
        if (SceneObject* live = root.Get()) live->OnHierarchyActivityChanged(!loaded);
}

}  // namespace platform
