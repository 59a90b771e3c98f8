// SceneManager: the scenes of the run, deferred destruction and the
// component frame phases.
//
// - Scenes: the active scene and the persistent scene; LoadSceneAsync(name)
//   asks the SceneSource for the scene's objects (read off the main thread by
//   the content catalogue) and, once they are ready, replaces the active
//   scene with them: the old scene's objects are destroyed, the persistent
//   ones stay.
// - Destroy(object) is deferred to the end of the frame (FlushDestroys).
// - The frame phases the engine calls in order: RunStarts, RunUpdates,
//   (routines, render), RunAfterFrame, FlushDestroys.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Scene.h"

namespace platform {

// A scene being loaded: ready when its objects can be taken.
class PendingScene {
public:
    virtual ~PendingScene() = default;
    virtual bool IsReady() = 0;
    virtual float Progress() = 0;
    // Called once, on the main thread, when ready. Throws on a broken scene.
    virtual std::vector<std::unique_ptr<SceneObject>> TakeRoots() = 0;
};

class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual std::unique_ptr<PendingScene> BeginLoad(const std::string& name) = 0;
};

// What LoadSceneAsync returns: a caller may poll it or wait on IsDone.
class SceneLoad {
public:
    bool IsDone() const { return done_; }
    bool Failed() const { return failed_; }
    float Progress() const { return done_ ? 1.0f : progress_; }
    const std::string& SceneName() const { return name_; }

private:
    friend class SceneManager;
    std::string name_;
    bool done_ = false;
    bool failed_ = false;
    float progress_ = 0;
    std::unique_ptr<PendingScene> pending_;
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    Scene& ActiveScene() { return *active_; }
    Scene& PersistentScene() { return *persistent_; }

    void SetSceneSource(SceneSource* source) { source_ = source; }
    std::shared_ptr<const SceneLoad> LoadSceneAsync(const std::string& name);
    // Finishes scene loads whose objects are ready; part of the asynchronous phase.
    void ProcessSceneLoads();

    // Moves OBJECT's root into the persistent scene.
    void KeepAcrossScenes(SceneObject& object);

    // Deferred to the end of the frame; requesting twice is harmless.
    void Destroy(SceneObject& object);
    // Destroys at once; for the end-of-frame flush, scene changes and tests.
    void DestroyImmediate(SceneObject& object);

    void RunStarts();
    void RunUpdates();
    void RunAfterFrame();
    void FlushDestroys();

    std::size_t PendingDestroyCount() const { return pendingDestroys_.size(); }

private:
    friend class Component;

    // Components enter once created; iteration by index tolerates additions.
    void Register(Component& component) { live_.emplace_back(component); }
    template <class F>
    void ForEachLive(F&& call);
    void ReplaceActiveScene(const std::string& name, std::vector<std::unique_ptr<SceneObject>> roots);

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    SceneSource* source_ = nullptr;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
    std::vector<Handle<SceneObject>> pendingDestroys_;
    std::vector<Handle<Component>> live_;
};

}  // namespace platform
