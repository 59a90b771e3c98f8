// SliderController: the debug panel's wrapper around an engine slider.
//
// DragMoved carries the slider's new value on every change, whether a
// finger or code made it; DragEnded carries the slider's value when a
// pointer that went down on the slider comes up. It sits on the slider's own
// object, where the event system delivers the pointer's release.
//
// Depends on: the engine's slider and pointer handlers, runtime
// (NotificationWith).
#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/NotificationWith.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Slider.h"

namespace rubout {

class SliderController : public platform::Component, public platform::PointerUpHandler {
public:
    platform::NotificationWith<float> DragMoved;
    platform::NotificationWith<float> DragEnded;

    // Set in the scene.
    platform::Handle<platform::Slider> slider;

    float MinValue() const { return slider->MinValue(); }
    void SetMinValue(float value) { slider->SetMinValue(value); }
    float MaxValue() const { return slider->MaxValue(); }
    void SetMaxValue(float value) { slider->SetMaxValue(value); }
    float Value() const { return slider->Value(); }
    void SetValue(float value) { slider->SetValue(value); }
    bool Active() const { return slider->Interactable(); }
    void SetActive(bool active) { slider->SetInteractable(active); }
    bool Visible() const;
    void SetVisible(bool visible);

    void OnPointerUp(const platform::PointerEventData& data) override;

protected:
    void OnCreated() override;

private:
    void OnValueChanged();
};

}  // namespace rubout
