// Slider: a value between a minimum and a maximum that the player drags.
//
// What it offers: MinValue, MaxValue and Value, kept inside [min, max] (and
// rounded with WholeNumbers); OnValueChanged, raised only when the value
// really changes, whether by dragging, by code or by a new range; read the new
// value from Value(). The fill rect stretches from the left to the value and
// the handle rect sits at it (their x anchors are driven; left to right is
// the only direction). While interactable, a press on the slider and every
// drag after it set the value from the pointer's x across the handle's
// parent rect (the fill's parent without a handle, the slider's own rect
// without either).
//
// Depends on: Selectable, RectTransform, runtime (Notification).
#pragma once

#include "platform/runtime/Notification.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Slider : public Selectable, public DragHandler {
public:
    Slider() = default;

    Notification OnValueChanged;

    float MinValue() const { return min_; }
    void SetMinValue(float min);
    float MaxValue() const { return max_; }
    void SetMaxValue(float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    float Value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // Where the value lies in [min, max], 0..1; 0 for an empty range.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    // The rects the value drives; plain fields, so content can wire them.
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

protected:
    void OnEnabled() override;

private:
    float Clamped(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& data);
    const RectTransform* DragArea() const;

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
};

}  // namespace platform
