/*
 * Swaps the active scene when a load finishes, destroys object trees and drives components through
 * the frame phases. LoadSceneAsync fills loads_ for ProcessSceneLoads, and Destroy fills
 * pendingDestroys_ for FlushDestroys. Callbacks can destroy other objects midway, so objects and
 * components are held as handles and looked up again right before use. FlushDestroys also drops
 * dead entries from live_, the list the Run methods walk.
 */
#include "platform/runtime/SceneManager.h"

#include <exception>

#include "platform/base/Log.h"

namespace platform {
namespace {

// A copy by handle, because destroying one root changes the scene's own list and its callbacks may
// destroy others.
std::vector<Handle<SceneObject>> RootHandles(Scene& scene) {
    std::vector<Handle<SceneObject>> roots;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) roots.emplace_back(scene.Root(i));
    return roots;
}

}  // namespace

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("Untitled")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    active_->SetLoaded(true);
    persistent_->SetLoaded(true);
}

SceneManager::~SceneManager() {
    for (Scene* scene : {active_.get(), persistent_.get()})
        for (const auto& root : RootHandles(*scene))
            if (SceneObject* live = root.Get()) DestroyImmediate(*live);
}

std::shared_ptr<const SceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->name_ = name;
    try {
        // Thrown inside the try so that a missing source ends like a failing BeginLoad: the caller
        // gets a load that is already done and failed, and it does not enter loads_.
        if (!source_) throw std::runtime_error("no scene source is set");
        load->pending_ = source_->BeginLoad(name);
    } catch (const std::exception& e) {
        Log::Error("scene '{}' cannot be loaded: {}", name, e.what());
        load->done_ = load->failed_ = true;
        return load;
    }
    loads_.push_back(load);
    return load;
}

void SceneManager::ProcessSceneLoads() {
    // Taking the roots may start another load; only the loads of now are looked at.
    const std::vector<std::shared_ptr<SceneLoad>> current = loads_;
    for (const auto& load : current) {
        try {
            load->progress_ = load->pending_->Progress();
            // Skips done_ below, so the load stays in loads_ for the next call.
            if (!load->pending_->IsReady()) continue;
            // Taken before anything is torn down: if this throws, the active scene stays as it
            // was.
            auto roots = load->pending_->TakeRoots();
            load->pending_.reset();
            ReplaceActiveScene(load->name_, std::move(roots));
        } catch (const std::exception& e) {
            Log::Error("scene '{}' failed to load: {}", load->name_, e.what());
            load->failed_ = true;
        }
        load->done_ = true;
    }
    std::erase_if(loads_, [](const auto& load) { return load->done_; });
}

void SceneManager::ReplaceActiveScene(const std::string& name, std::vector<std::unique_ptr<SceneObject>> roots) {
    for (const auto& root : RootHandles(*active_))
        if (SceneObject* live = root.Get()) DestroyImmediate(*live);
    active_->SetLoaded(false);
    active_ = std::make_unique<Scene>(name);
    active_->SetLoaded(true);
    for (auto& root : roots) active_->AddRoot(std::move(root));
    Log::Info("scene '{}' is active", name);
}

void SceneManager::KeepAcrossScenes(SceneObject& object) {
    SceneObject& root = object.Root();
    Scene* scene = root.GetScene();
    if (scene == persistent_.get()) return;
    if (!scene) {
        Log::Error("'{}' is not in a scene and cannot be kept across scenes", root.Name());
        return;
    }
    persistent_->roots_.push_back(scene->DetachRoot(root));
    // The whole subtree must point at the persistent scene; a stale scene_ would dangle once
    // ReplaceActiveScene frees the old one.
    root.SetSceneRecursive(persistent_.get());
}

void SceneManager::Destroy(SceneObject& object) {
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    pendingDestroys_.emplace_back(object);
}

void SceneManager::DestroyImmediate(SceneObject& object) {
    // Stops a callback that destroys the same object from starting over.
    if (object.destroying_) return;
    object.destroying_ = object.destroyRequested_ = true;
    const Handle<SceneObject> handle(object);
    // Two passes over one snapshot: its components are all deactivated before the first
    // RunDestroyed, and those freed in between are skipped.
    const auto components = object.SubtreeComponents();
    for (const auto& component : components)
        if (Component* live = component.Get()) live->Deactivate();
    for (const auto& component : components)
        if (Component* live = component.Get()) live->RunDestroyed();
    // A callback may have destroyed the parent and this object with it, so OBJECT must not be
    // touched until the handle confirms it.
    if (!handle) return;
    std::unique_ptr<SceneObject> owned;
    if (object.parent_)
        owned = object.parent_->DetachChild(object);
    else if (object.scene_)
        owned = object.scene_->DetachRoot(object);
    if (!owned) Log::Error("'{}' is not owned by a scene or a parent and cannot be destroyed here", object.Name());
}

void SceneManager::FlushDestroys() {
    // OnDestroyed callbacks may ask for more destruction; that happens now too.
    while (!pendingDestroys_.empty()) {
        // Moved out first, so requests made by callbacks form the next batch instead of growing
        // the one being walked.
        const auto batch = std::move(pendingDestroys_);
        pendingDestroys_.clear();
        for (const auto& object : batch)
            if (SceneObject* live = object.Get()) DestroyImmediate(*live);
    }
    std::erase_if(live_, [](const Handle<Component>& component) { return !component.IsAlive(); });
}

template <class F>
void SceneManager::ForEachLive(F&& call) {
    // Fixed up front: with 3 live components and one added by a call, indexes 0 to 2 run and the
    // new one waits for the next pass.
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* component = live_[i].Get()) call(*component);
}

void SceneManager::RunStarts() {
    // Components created by a start get theirs in the same pass.
    for (std::size_t i = 0; i < live_.size(); ++i)
        if (Component* component = live_[i].Get()) component->RunStart();
}

void SceneManager::RunUpdates() {
    ForEachLive([](Component& component) { component.RunUpdate(); });
}

void SceneManager::RunAfterFrame() {
    ForEachLive([](Component& component) { component.RunAfterFrame(); });
}

}  // namespace platform
