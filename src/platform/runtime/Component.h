// Component: behaviour attached to a scene object.
//
// The lifecycle is a small closed set of callbacks, run by the runtime in one
// place (SceneObject activation and the SceneManager's frame phases):
//   OnCreated     once, when the object is first active in a loaded scene
//   OnEnabled     each time the component becomes active and enabled
//   OnStart       once, before its first frame update
//   OnUpdate      every frame while active and enabled
//   OnAfterFrame  every frame after rendering, while active and enabled
//   OnDisabled    when it stops being active and enabled (also before destruction)
//   OnDestroyed   once, when the object is destroyed at the end of a frame
// A callback that throws is logged with the object's name and the frame goes on.
//
// Per-frame routines belong to the component and stop when its object is
// deactivated or destroyed; asynchronous routines are dropped when it is
// destroyed.
#pragma once

#include <string>

#include "platform/runtime/Object.h"
#include "platform/runtime/Routine.h"

namespace platform {

class SceneObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    SceneObject& GetObject() const { return *owner_; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    RoutineId StartRoutine(FrameRoutine routine, std::string name = {});
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    // An asynchronous routine whose continuation is dropped once this
    // component is destroyed.
    RoutineId StartAsync(AsyncRoutine routine, std::string name = {});

    // The type name used in the log and in content ("SpriteRenderer").
    std::string TypeName() const;

protected:
    Component() = default;

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnAfterFrame() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

private:
    friend class SceneObject;
    friend class SceneManager;

    // Runs one lifecycle callback; a failure is logged, not propagated.
    template <class F>
    void Guarded(const char* callback, F&& call);

    void Activate();    // created + enabled, as the object became active
    void Deactivate();  // disabled, as the object became inactive
    void RunStart();
    void RunUpdate();
    void RunAfterFrame();
    void RunDestroyed();

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool enabledCalled_ = false;
    bool started_ = false;
};

}  // namespace platform
