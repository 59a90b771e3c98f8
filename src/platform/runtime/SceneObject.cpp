/*
 * Keeps a tree of objects and tells components when their effective active state flips. Ownership
 * moves as unique_ptr between a parent's children_, a scene's roots_ and a detached holder, while
 * parent_ and scene_ are plain back pointers that must follow it. SetActive and SetParent note
 * ActiveInHierarchy first, make the change, then pass the old value to OnHierarchyActivityChanged,
 * so callbacks meet a tree that is already linked up.
 */
#include "platform/runtime/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/runtime/Scene.h"

namespace platform {

std::unique_ptr<SceneObject> SceneObject::Create(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

Scene* SceneObject::GetScene() const { return scene_; }

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* object = this; object; object = object->parent_)
        if (!object->activeSelf_) return false;
    return scene_ && scene_->IsLoaded();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Read before the flag changes. Enabling a child under an inactive parent gives false before
    // and after, so no callbacks run.
    const bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    OnHierarchyActivityChanged(wasActive);
}

void SceneObject::OnHierarchyActivityChanged(bool wasActive) {
    const bool isActive = ActiveInHierarchy();
    if (isActive == wasActive) return;
    // Callbacks may add, move or destroy objects: walk a snapshot by handle.
    for (const Handle<Component>& component : SubtreeComponents()) {
        Component* live = component.Get();
        if (!live) continue;
        if (isActive)
            live->Activate();
        else
            live->Deactivate();
    }
}

// Walks with its own stack, pushing children last to first so the first is popped next. With A
// holding B and C, and B holding D, the order is A, B, D, C.
std::vector<Handle<Component>> SceneObject::SubtreeComponents() {
    std::vector<Handle<Component>> found;
    std::vector<SceneObject*> stack{this};
    while (!stack.empty()) {
        SceneObject* object = stack.back();
        stack.pop_back();
        for (const auto& component : object->components_) found.emplace_back(component.get());
        for (auto child = object->children_.rbegin(); child != object->children_.rend(); ++child)
            stack.push_back(child->get());
    }
    return found;
}

SceneObject& SceneObject::Root() {
    SceneObject* object = this;
    while (object->parent_) object = object->parent_;
    return *object;
}

std::size_t SceneObject::SiblingIndex() const {
    // A detached object has no siblings; its own children_ merely gives the reference something to
    // bind to, the search misses, and the result is 0.
    const auto& siblings = parent_ ? parent_->children_ : scene_ ? scene_->roots_ : children_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

// Takes one name per step: "Picture/Cloud" finds Picture, then looks for Cloud among its children.
// Among equal names the first child wins, with no second try. An empty path gives this object.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const auto& children = current->children_;
        auto match = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c->name_ == name; });
        if (match == children.end()) return nullptr;
        current = match->get();
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current);
}

std::string SceneObject::Path() const {
    std::string path = name_;
    for (const SceneObject* object = parent_; object; object = object->parent_) path = object->name_ + "/" + path;
    return path;
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    SceneObject& added = *child;
    added.parent_ = this;
    children_.push_back(std::move(child));
    // Parent and scene must be set before the activity check, which reads both. The child counts
    // as inactive until now, hence false as the old state.
    added.SetSceneRecursive(scene_);
    added.OnHierarchyActivityChanged(false);
    return added;
}

SceneObject& SceneObject::CreateChild(std::string name) { return AddChild(Create(std::move(name))); }

// Hands ownership to the caller, or returns nullptr when CHILD is not a direct child. It clears
// parent_ but leaves scene_, which SetParent sets afterwards.
std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<SceneObject> detached = std::move(*it);
    children_.erase(it);
    detached->parent_ = nullptr;
    return detached;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_) return;
    // Starting at newParent itself also rejects an object as its own parent. These checks throw
    // before anything moves, so a refused call leaves the tree unchanged.
    for (const SceneObject* p = newParent; p; p = p->parent_)
        if (p == this) throw std::logic_error("'" + Path() + "' cannot become a child of its own descendant");
    Scene* targetScene = newParent ? newParent->scene_ : scene_;
    if (!parent_ && !scene_) throw std::logic_error("'" + name_ + "' is not in a scene and has no parent to leave");
    if (!newParent && !targetScene) throw std::logic_error("'" + name_ + "' has no scene to become a root of");

    // World values run through the parent chain, so they are read while the old parent is still
    // linked.
    const Vec3 worldPosition = transform_.Position();
    const float worldRotation = transform_.EulerZ();
    const Vec2 worldScale = transform_.LossyScale();
    const bool wasActive = ActiveInHierarchy();

    std::unique_ptr<SceneObject> self = parent_ ? parent_->DetachChild(*this) : scene_->DetachRoot(*this);
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else {
        targetScene->roots_.push_back(std::move(self));
    }
    SetSceneRecursive(targetScene);

    if (keepWorldPosition) {
        transform_.SetPosition(worldPosition);
        const Transform* parentTransform = transform_.Parent();
        const float parentRotation = parentTransform ? parentTransform->EulerZ() : 0.0f;
        const Vec2 parentScale = parentTransform ? parentTransform->LossyScale() : Vec2{1, 1};
        // World rotation 30 under a parent at 90 needs local -60; world scale 2 under a parent
        // scale of 4 needs 0.5. An axis with parent scale 0 keeps its local scale.
        transform_.SetLocalEulerZ(worldRotation - parentRotation);
        const Vec3 local = transform_.LocalScale();
        transform_.SetLocalScale({parentScale.x != 0 ? worldScale.x / parentScale.x : local.x,
                                  parentScale.y != 0 ? worldScale.y / parentScale.y : local.y, local.z});
    }
    OnHierarchyActivityChanged(wasActive);
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (const auto& child : children_) child->SetSceneRecursive(scene);
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    Adopt(std::move(component));
    return added;
}

void SceneObject::Adopt(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.owner_ = this;
    components_.push_back(std::move(component));
    // Owner and list are set first, so Activate finds the component in place. On a detached object
    // nothing is activated here.
    if (ActiveInHierarchy()) added.Activate();
}

}  // namespace platform
