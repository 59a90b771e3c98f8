/*
 * Turns a click into OnClick unless the button refuses input.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) OnClick.Raise();
}

}  // namespace platform
