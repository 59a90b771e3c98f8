/*
 * Decides when each lifecycle callback of a component runs, and ties its routines to it. Three
 * flags hold the progress: created_, enabledCalled_ (an OnEnabled still waiting for its
 * OnDisabled) and started_. Each is changed before its callback runs, so a callback that enables
 * or disables its own component meets the new state and nothing is sent twice. A callback that
 * throws still counts as done.
 */
#include "platform/runtime/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>

#include "platform/base/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneObject.h"

namespace platform {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

std::string Component::TypeName() const {
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && readable ? readable.get() : typeid(*this).name();
    // Keeps what follows the last "::", so platform::SpriteRenderer becomes SpriteRenderer.
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

// Needs owner_ to be set, because both error messages read the object's path.
template <class F>
void Component::Guarded(const char* callback, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("{} of {} on '{}' failed: {}", callback, TypeName(), owner_->Path(), e.what());
    } catch (...) {
        Log::Error("{} of {} on '{}' failed with an unknown error", callback, TypeName(), owner_->Path());
    }
}

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // While the object is inactive or not yet created only the flag changes; Activate reads it
    // later.
    if (!owner_ || !owner_->ActiveInHierarchy() || !created_) return;
    // If OnCreated disables and then enables its component, OnEnabled is sent from here, and
    // Activate then finds enabledCalled_ set and does not repeat it.
    if (enabled && !enabledCalled_) {
        enabledCalled_ = true;
        Guarded("OnEnabled", [this] { OnEnabled(); });
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        Guarded("OnDisabled", [this] { OnDisabled(); });
    }
}

void Component::Activate() {
    if (!owner_->ActiveInHierarchy()) return;
    if (!created_) {
        // Set before the callback, so an activation from inside OnCreated does not register or
        // create the component again.
        created_ = true;
        Runtime::Get().Scenes().Register(*this);
        Guarded("OnCreated", [this] { OnCreated(); });
    }
    // OnCreated may have disabled the component or deactivated the object.
    if (enabled_ && !enabledCalled_ && owner_->ActiveInHierarchy()) {
        enabledCalled_ = true;
        Guarded("OnEnabled", [this] { OnEnabled(); });
    }
}

void Component::Deactivate() {
    // Comes before the early return, so the frame routines of a disabled component stop as well.
    // Asynchronous ones go on.
    Runtime::Get().Routines().StopAllOwnedBy(Id(), RoutineKind::Frame);
    if (!enabledCalled_) return;
    enabledCalled_ = false;
    Guarded("OnDisabled", [this] { OnDisabled(); });
}

void Component::RunStart() {
    // A component that is disabled now is not marked as started, so a later call can still start
    // it.
    if (started_ || !IsActiveAndEnabled()) return;
    started_ = true;
    Guarded("OnStart", [this] { OnStart(); });
}

void Component::RunUpdate() {
    // The started_ test keeps OnUpdate from running before OnStart.
    if (started_ && IsActiveAndEnabled()) Guarded("OnUpdate", [this] { OnUpdate(); });
}

void Component::RunAfterFrame() {
    if (started_ && IsActiveAndEnabled()) Guarded("OnAfterFrame", [this] { OnAfterFrame(); });
}

void Component::RunDestroyed() {
    // Both kinds of routine are stopped before OnDestroyed runs.
    Runtime::Get().Routines().StopAllOwnedBy(Id(), RoutineKind::Frame);
    Runtime::Get().Routines().StopAllOwnedBy(Id(), RoutineKind::Async);
    // A component whose object was never active got no OnCreated, and so gets no OnDestroyed.
    if (created_) Guarded("OnDestroyed", [this] { OnDestroyed(); });
}

RoutineId Component::StartRoutine(FrameRoutine routine, std::string name) {
    // Only the object has to be active; a disabled component may still start a routine. On refusal
    // the caller gets an empty id.
    if (!owner_ || !owner_->ActiveInHierarchy()) {
        Log::Warning("{} on '{}' cannot start a routine while its object is inactive", TypeName(),
                     owner_ ? owner_->Path() : std::string("?"));
        return {};
    }
    return Runtime::Get().Routines().Start(std::move(routine), Handle<Object>(this),
                                           name.empty() ? TypeName() + " routine" : std::move(name));
}

void Component::StopRoutine(RoutineId id) { Runtime::Get().Routines().Stop(id); }

void Component::StopAllRoutines() { Runtime::Get().Routines().StopAllOwnedBy(Id(), RoutineKind::Frame); }

// Unlike StartRoutine this does not ask whether the object is active.
RoutineId Component::StartAsync(AsyncRoutine routine, std::string name) {
    return Runtime::Get().Routines().Start(std::move(routine), Handle<Object>(this),
                                           name.empty() ? TypeName() + " async routine" : std::move(name));
}

}  // namespace platform
