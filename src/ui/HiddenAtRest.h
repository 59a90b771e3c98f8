// HiddenAtRest: hides a sliding element while it sits where it started.
//
// The settings menu's column rests above the screen's top edge, behind the
// menu button. Where a phone's notch moves the menu down (the safe area),
// that resting place is on screen, so the column would show there and take
// taps. Each frame this component compares its rect's anchored position
// with the one it started at: at rest it makes the object's canvas group
// transparent and lets the pointer through; once the element has moved (the
// first step of a slide runs in the tap's frame) it shows it again.
//
// Depends on: the engine's RectTransform and CanvasGroup on the same object.
#pragma once

#include <optional>

#include "platform/base/Math.h"
#include "platform/runtime/Component.h"

namespace rubout {

class HiddenAtRest : public platform::Component {
protected:
    void OnUpdate() override;

private:
    std::optional<platform::Vec2> rest_;
};

}  // namespace rubout
