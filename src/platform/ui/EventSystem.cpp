/*
 * Turns the pointer's state into handler calls, once for each OnInput. Dispatch finds the top-most
 * element and drives BeginPress, MoveHover and EndPress, which pick their targets by walking up
 * the parents and send the events through Deliver. The pressed, drag and hover targets are kept as
 * handles from one dispatch to the next, because an object may be destroyed in between. Enabled
 * systems stand in one shared list, and the one at its front does the work.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/base/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/CanvasRaycaster.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {
namespace {

// Kept in the order of enabling, which is what makes the front entry the current system.
std::vector<Handle<EventSystem>>& EnabledSystems() {
    static std::vector<Handle<EventSystem>> systems;
    return systems;
}

// The handler interfaces do not derive from Component, so dynamic_cast has to look across the
// whole object. A disabled component does not count, which lets HandlerObject go on to the parent.
template <class H>
bool Handles(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsActiveAndEnabled() && dynamic_cast<H*>(component.get());
    });
}

// The first object from FROM up through its parents with a handler for H.
template <class H>
SceneObject* HandlerObject(SceneObject* from) {
    for (SceneObject* object = from; object; object = object->Parent())
        if (Handles<H>(*object)) return object;
    return nullptr;
}

// Calls every active, enabled H on TARGET; a handler may destroy or
// deactivate anything, so the components are held by handle.
template <class H, class F>
void Deliver(SceneObject* target, const char* event, F&& call) {
    if (!target) return;
    std::vector<Handle<Component>> components;
    for (const auto& component : target->Components()) components.emplace_back(component.get());
    for (const Handle<Component>& handle : components) {
        Component* component = handle.Get();
        // A component destroyed by an earlier handler gives a null pointer, and dynamic_cast of
        // null is null, so it is skipped. The enabled state is read just before each call for the
        // same reason: an earlier handler may have changed it.
        H* handler = dynamic_cast<H*>(component);
        if (!handler || !component->IsActiveAndEnabled()) continue;
        try {
            call(*handler);
        } catch (const std::exception& e) {
            Log::Error("{} of {} on '{}' failed: {}", event, component->TypeName(), target->Path(), e.what());
        }
    }
}

}  // namespace

EventSystem* EventSystem::Current() {
    auto& systems = EnabledSystems();
    // Dead handles go first, so that one left at the front cannot hide a living system behind it.
    std::erase_if(systems, [](const Handle<EventSystem>& system) { return !system.IsAlive(); });
    return systems.empty() ? nullptr : systems.front().Get();
}

bool EventSystem::IsPointerOverElement() const {
    return CanvasRaycaster::FindTopMost(Runtime::Get().GetPointer().Position()) != nullptr;
}

void EventSystem::OnEnabled() {
    EnabledSystems().emplace_back(this);
    Runtime::Get().GetPointer().OnInput.Attach(*this, &EventSystem::Dispatch);
    // Starting from the present position keeps the first delta from being a jump from the origin.
    lastPosition_ = Runtime::Get().GetPointer().Position();
}

void EventSystem::OnDisabled() {
    std::erase(EnabledSystems(), Handle<EventSystem>(this));
    Runtime::Get().GetPointer().OnInput.Detach(*this, &EventSystem::Dispatch);
    // The press is dropped without sending up, click or exit.
    pressed_.Reset();
    dragTarget_.Reset();
    hovered_.Reset();
}

void EventSystem::Dispatch() {
    // Each enabled system is attached to OnInput, so those not in front leave here.
    if (Current() != this) return;
    const Pointer& pointer = Runtime::Get().GetPointer();
    data_.position = pointer.Position();
    data_.delta = data_.position - lastPosition_;
    lastPosition_ = data_.position;
    // Held by handle: any handler below may destroy what was hit.
    data_.hit = CanvasRaycaster::FindTopMost(data_.position);
    const Handle<SceneObject>& hit = data_.hit;

    // Both flags can be set in one frame, and IsHeld tells the order. Still held: the release came
    // first, so EndPress runs before BeginPress. Not held, as in a quick tap: pressedAgain is
    // false, so BeginPress runs first and EndPress last, and the tap still gets its down, up and
    // click.
    const bool pressed = pointer.WasPressedThisFrame();
    const bool released = pointer.WasReleasedThisFrame();
    // Up and down again within one frame: the old press ends first.
    const bool pressedAgain = pressed && released && pointer.IsHeld();
    if (pressedAgain) EndPress(hit.Get());
    if (pressed) {
        MoveHover(hit.Get());
        BeginPress(hit.Get());
    } else if (pointer.IsHeld()) {
        MoveHover(hit.Get());
        if (data_.delta != Vec2{})
            Deliver<DragHandler>(dragTarget_.Get(), "OnDrag", [&](DragHandler& h) { h.OnDrag(data_); });
    }
    if (released && !pressedAgain) EndPress(hit.Get());
}

void EventSystem::BeginPress(SceneObject* hit) {
    data_.pressPosition = data_.position;
    SceneObject* downTarget = HandlerObject<PointerDownHandler>(hit);
    // A click-only element still counts as pressed, so it can be clicked.
    pressed_ = downTarget ? downTarget : HandlerObject<PointerClickHandler>(hit);
    dragTarget_ = HandlerObject<DragHandler>(hit);
    data_.pressed = pressed_;
    // Targets and data_.pressed are set before delivery, so a handler already sees the new press.
    // With a click-only element downTarget is null and nothing is sent.
    Deliver<PointerDownHandler>(downTarget, "OnPointerDown", [&](PointerDownHandler& h) { h.OnPointerDown(data_); });
}

void EventSystem::EndPress(SceneObject* hit) {
    // The up handler may destroy the hit or the pressed object, so both are read from handles
    // again before the click is decided.
    const Handle<SceneObject> hitHandle(hit);
    Deliver<PointerUpHandler>(pressed_.Get(), "OnPointerUp", [&](PointerUpHandler& h) { h.OnPointerUp(data_); });
    SceneObject* pressed = pressed_.Get();
    // The walk up from the hit must end at the pressed object itself. If a child took the down and
    // only its parent handles clicks, the two differ and no click is sent.
    if (pressed && HandlerObject<PointerClickHandler>(hitHandle.Get()) == pressed)
        Deliver<PointerClickHandler>(pressed, "OnPointerClick",
                                     [&](PointerClickHandler& h) { h.OnPointerClick(data_); });
    pressed_.Reset();
    dragTarget_.Reset();
    data_.pressed.Reset();
    MoveHover(nullptr);
}

// The hover target is the nearest object with an enter handler, and exit goes to that same object.
// Moving between two children of one such object therefore sends nothing, and a null hit only
// sends the exit.
void EventSystem::MoveHover(SceneObject* hit) {
    const Handle<SceneObject> target(HandlerObject<PointerEnterHandler>(hit));
    if (target == hovered_) return;
    Deliver<PointerExitHandler>(hovered_.Get(), "OnPointerExit", [&](PointerExitHandler& h) { h.OnPointerExit(data_); });
    hovered_ = target;
    Deliver<PointerEnterHandler>(target.Get(), "OnPointerEnter",
                                 [&](PointerEnterHandler& h) { h.OnPointerEnter(data_); });
}

}  // namespace platform
