/*
 * Passes the engine slider's changes and the pointer's release on as notifications, each with the
 * slider's current value.
 */
#include "ui/SliderController.h"

#include "platform/runtime/SceneObject.h"

namespace rubout {

// SetVisible(true) is not enough: this component must be enabled too.
bool SliderController::Visible() const { return IsEnabled() && GetObject().ActiveInHierarchy(); }

void SliderController::SetVisible(bool visible) { GetObject().SetActive(visible); }

void SliderController::OnCreated() { slider->OnValueChanged.Attach(*this, &SliderController::OnValueChanged); }

void SliderController::OnValueChanged() { DragMoved.Raise(slider->Value()); }

void SliderController::OnPointerUp(const platform::PointerEventData&) { DragEnded.Raise(slider->Value()); }

}  // namespace rubout
