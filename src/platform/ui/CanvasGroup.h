// CanvasGroup: fades and switches off a whole branch of an interface at once.
//
// What it offers: Alpha multiplies the drawing of everything below the
// group's object; Interactable off makes every button and slider below
// refuse input; BlocksRaycasts off lets the pointer pass through everything
// below to what lies underneath. Nested groups multiply their alpha and AND
// their flags. A disabled group component has no effect.
//
// Depends on: runtime (Component, SceneObject).
#pragma once

#include "platform/base/Math.h"
#include "platform/runtime/Component.h"

namespace platform {

class SceneObject;

class CanvasGroup : public Component {
public:
    CanvasGroup() = default;

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    // What the enabled groups on OBJECT and above it allow together.
    static bool AllowsInteraction(const SceneObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace platform
