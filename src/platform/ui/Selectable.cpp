/*
 * Keeps the target graphic's tint in step with the control's state. Pointer events and setters
 * change a flag or field, then call ApplyTint, which works the tint out afresh.
 */
#include "platform/ui/Selectable.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetObject());
}

void Selectable::SetTransition(Transition transition) {
    transition_ = transition;
    // ApplyTint does nothing under None, so the last tint has to be cleared here.
    if (Graphic* target = targetGraphic.Get(); target && transition_ == Transition::None)
        target->SetTint(Color::White());
    ApplyTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    ApplyTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pointerDown_ = true;
    pointerInside_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pointerDown_ = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    pointerInside_ = true;
    ApplyTint();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    pointerInside_ = false;
    ApplyTint();
}

void Selectable::OnEnabled() { ApplyTint(); }

// Canvas groups and the target can change without a call here, so the tint is applied again at
// each update.
void Selectable::OnUpdate() { ApplyTint(); }

void Selectable::OnDisabled() {
    pointerDown_ = pointerInside_ = false;
    // Set directly, since ApplyTint leaves a control alone when it is not active and enabled.
    if (Graphic* target = targetGraphic.Get()) target->SetTint(Color::White());
}

void Selectable::ApplyTint() {
    Graphic* target = targetGraphic.Get();
    if (!target || transition_ != Transition::ColorTint || !IsActiveAndEnabled()) return;
    // Disabled outranks pressed.
    target->SetTint(!IsInteractable() ? colors_.disabled : IsPressed() ? colors_.pressed : colors_.normal);
}

}  // namespace platform
