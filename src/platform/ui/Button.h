// Button: an element the player taps.
//
// What it offers: OnClick, raised when a pointer that went down on the button
// comes up over it, and only while the button IsInteractable (its own flag
// and every canvas group above). Tint and press state come from Selectable.
//
//   button.OnClick.Attach(*this, &DebugController::OnNextButtonClicked);
//
// Depends on: Selectable, runtime (Notification).
#pragma once

#include "platform/runtime/Notification.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Button : public Selectable, public PointerClickHandler {
public:
    Button() = default;

    Notification OnClick;

    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace platform
