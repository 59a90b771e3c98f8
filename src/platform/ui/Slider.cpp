/*
 * Turns a pointer position or a number into a clamped value, and that value into the x anchors of
 * the fill and handle rects. Writes to the value meet in Set, which clamps, stores, moves the
 * rects and then notifies, so a listener already sees the new state. Pointer input reaches it
 * through FollowPointer and SetNormalizedValue.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/runtime/SceneObject.h"

namespace platform {

void Slider::SetMinValue(float min) {
    if (min_ == min) return;
    min_ = min;
    // Set returns early when the value still fits, yet its place in the new range has moved, so
    // the visuals are refreshed separately. Value 5 goes from 0.5 in 0..10 to 0 in 5..10.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float max) {
    if (max_ == max) return;
    max_ = max;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    if (wholeNumbers_ == whole) return;
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

// The equality test keeps an empty range from dividing by zero.
float Slider::NormalizedValue() const { return max_ == min_ ? 0.0f : Clamp01((value_ - min_) / (max_ - min_)); }

void Slider::SetNormalizedValue(float normalized) { SetValue(min_ + (max_ - min_) * Clamp01(normalized)); }

float Slider::Clamped(float value) const {
    // Not std::clamp: a range set with min above max must not be undefined.
    float clamped = value < min_ ? min_ : value > max_ ? max_ : value;
    if (wholeNumbers_) clamped = std::round(clamped);
    return clamped;
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamped(value);
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) OnValueChanged.Raise();
}

void Slider::UpdateVisuals() {
    const float at = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->SetAnchorMin({0, fill->AnchorMin().y});
        fill->SetAnchorMax({at, fill->AnchorMax().y});
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->SetAnchorMin({at, handle->AnchorMin().y});
        handle->SetAnchorMax({at, handle->AnchorMax().y});
    }
}

// The area is a parent, because the driven rects themselves move or stretch with the value.
const RectTransform* Slider::DragArea() const {
    for (const RectTransform* driven : {handleRect.Get(), fillRect.Get()}) {
        if (!driven) continue;
        if (const SceneObject* parent = driven->GetObject().Parent())
            if (const RectTransform* area = parent->GetComponent<RectTransform>()) return area;
    }
    return GetObject().GetComponent<RectTransform>();
}

void Slider::FollowPointer(const PointerEventData& data) {
    if (!IsInteractable()) return;
    const RectTransform* area = DragArea();
    if (!area) return;
    const std::optional<Vec2> local = area->ScreenPointToLocal(data.position);
    const Rect rect = area->GetRect();
    if (!local || rect.width <= 0) return;
    // rect.x is the left edge in local coordinates: with x -100 and width 200, a pointer at 50
    // gives 0.75. A pointer past either end is clamped.
    SetNormalizedValue((local->x - rect.x) / rect.width);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    // The base call comes first, so the press is tracked even when FollowPointer refuses it.
    Selectable::OnPointerDown(data);
    FollowPointer(data);
}

void Slider::OnDrag(const PointerEventData& data) { FollowPointer(data); }

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    // The rects are plain fields, and wiring them moves nothing until this call.
    UpdateVisuals();
}

}  // namespace platform
