// SceneObject: a named node of a scene with a transform, components and
// ordered children.
//
// A scene owns its root objects; an object owns its children and its
// components. An object detached from any scene (freshly built from a
// template) runs no callbacks; attaching it to an active parent in a loaded
// scene creates and enables its components. Destruction is requested with
// SceneManager::Destroy and happens at the end of the frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"

namespace platform {

class Scene;

class SceneObject final : public Object {
public:
    // A new object belonging to no scene yet.
    static std::unique_ptr<SceneObject> Create(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    // Active itself, all its parents active, and in a loaded scene.
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    Scene* GetScene() const;
    SceneObject* Parent() const { return parent_; }
    SceneObject& Root();
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject& Child(std::size_t index) const { return *children_.at(index); }
    std::size_t SiblingIndex() const;
    // A descendant by relative path ("Picture/Cloud"), or nullptr.
    SceneObject* Find(std::string_view path) const;
    // "Root/Picture/Cloud", for messages.
    std::string Path() const;

    SceneObject& AddChild(std::unique_ptr<SceneObject> child);
    SceneObject& CreateChild(std::string name);
    // Moves this object under NEW_PARENT (nullptr: a root of its scene), at
    // the end of its children. The world position is kept when asked.
    void SetParent(SceneObject* newParent, bool keepWorldPosition = true);
    bool IsDestroyRequested() const { return destroyRequested_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        T& added = *component;
        Adopt(std::move(component));
        return added;
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        return found;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeSelf_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children_) {
            if (!includeInactive && !child->activeSelf_) continue;
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then up the parent chain.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->parent_)
            if (T* found = object->GetComponent<T>()) return found;
        return nullptr;
    }

private:
    friend class Scene;
    friend class SceneManager;

    explicit SceneObject(std::string name);

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeSelf_) return;
        for (T* own : GetComponents<T>()) found.push_back(own);
        for (const auto& child : children_) child->CollectInChildren(found, includeInactive);
    }

    void Adopt(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> DetachChild(SceneObject& child);
    void SetSceneRecursive(Scene* scene);
    // Runs the enable / disable callbacks of the subtree after its active
    // state in the hierarchy changed from WAS_ACTIVE.
    void OnHierarchyActivityChanged(bool wasActive);
    std::vector<Handle<Component>> SubtreeComponents();

    std::string name_;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    bool destroying_ = false;
    int layer_ = 0;
    Transform transform_;
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform
