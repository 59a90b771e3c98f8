// EventSystem: turns the runtime's pointer into events for interface elements.
//
// One per scene (the game instantiates it from a template); when several are
// enabled, the first one enabled does the work. In the input phase of every
// frame (the Pointer's OnInput), before any component updates, it reads the
// Pointer, finds the top-most element under it (CanvasRaycaster) and sends
// the events of PointerHandlers.h, each to the first object from the hit up
// through its parents that handles it:
//   - press: enter, then down, to the hit;
//   - held: enter / exit as the hit changes, drag to the pressed object when
//     the pointer moved;
//   - release: up to the object that got the down, wherever the pointer is;
//     click when it comes up over that same object; then exit.
// The pointer is treated as a finger: it hovers only while held. A handler
// that throws is logged and the other handlers still run.
//
// IsPointerOverElement(): is the pointer on an element now (so the game's
// own input can ignore presses meant for buttons).
//
// Depends on: runtime (Component, Runtime, Pointer), CanvasRaycaster,
// PointerHandlers.
#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

class EventSystem : public Component {
public:
    EventSystem() = default;

    // The event system at work, or nullptr.
    static EventSystem* Current();

    bool IsPointerOverElement() const;
    // The object that received the current press, or nullptr.
    SceneObject* PressedObject() const { return pressed_.Get(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Dispatch();
    void BeginPress(SceneObject* hit);
    void EndPress(SceneObject* hit);
    void MoveHover(SceneObject* hit);

    PointerEventData data_;
    Vec2 lastPosition_;
    Handle<SceneObject> pressed_;
    Handle<SceneObject> dragTarget_;
    Handle<SceneObject> hovered_;
};

}  // namespace platform
