// Scene: a named set of root objects.
//
// The runtime keeps two: the active scene, replaced by a single-mode scene
// load, and the persistent scene that holds the objects kept across scene
// changes. A scene is "loaded" while it is one of those two; only objects of a
// loaded scene are active in the hierarchy and run callbacks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/SceneObject.h"

namespace platform {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }

    SceneObject& AddRoot(std::unique_ptr<SceneObject> root);
    SceneObject& CreateRoot(std::string name);
    std::size_t RootCount() const { return roots_.size(); }
    SceneObject& Root(std::size_t index) const { return *roots_.at(index); }
    // A root, or an object by path from a root ("Canvas/Title"), or nullptr.
    SceneObject* Find(std::string_view path) const;

private:
    friend class SceneObject;
    friend class SceneManager;

    std::unique_ptr<SceneObject> DetachRoot(SceneObject& root);
    void SetLoaded(bool loaded);

    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace platform
