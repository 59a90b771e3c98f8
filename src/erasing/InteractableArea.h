// InteractableArea: the input area of the erasing screen.
//
// It remembers whether the current press began on it; a stroke counts only
// while it did, so presses that land on the buttons never erase. The event
// system sends the pointer-up to the element that got the pointer-down,
// wherever the finger is lifted, so the flag always drops again.
#pragma once

#include "platform/runtime/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace rubout {

class InteractableArea : public platform::Component,
                         public platform::PointerDownHandler,
                         public platform::PointerUpHandler {
public:
    bool inInteractableArea = false;

    void OnPointerDown(const platform::PointerEventData& data) override;
    void OnPointerUp(const platform::PointerEventData& data) override;
};

}  // namespace rubout
