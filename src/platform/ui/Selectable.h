// Selectable: the base of the elements the player works (Button, Slider).
//
// What it offers: the interactable flag, which counts only together with the
// canvas groups above (IsInteractable); the press state, followed through the
// event system's down / up / enter / exit; and the colour-tint transition,
// which lays the normal, pressed or disabled colour over the target graphic's
// tint at once (no fade). Presses are followed whether or not the element is
// interactable, so the look is right the moment it becomes interactable.
//
// Depends on: Graphic, CanvasGroup, PointerHandlers.
#pragma once

#include "platform/runtime/Component.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    enum class Transition { None, ColorTint };

    // Unity's defaults.
    struct ColorBlock {
        Color normal = Color::White();
        Color pressed{0.784f, 0.784f, 0.784f, 1};
        Color disabled{0.784f, 0.784f, 0.784f, 0.5f};
    };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable, active and enabled, and no canvas group above refuses it.
    bool IsInteractable() const;
    // Went down on the element and is still held over it.
    bool IsPressed() const { return pointerDown_ && pointerInside_; }

    // The graphic that shows the tint; a plain field, so content can wire it.
    Handle<Graphic> targetGraphic;

    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;

protected:
    Selectable() = default;

    void OnEnabled() override;
    // Canvas groups change without telling anyone: the look is refreshed
    // every frame.
    void OnUpdate() override;
    void OnDisabled() override;

private:
    void ApplyTint();

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace platform
