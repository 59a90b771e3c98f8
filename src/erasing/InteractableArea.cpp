/*
 * Sets a flag on pointer-down and clears it on pointer-up, for other components to poll.
 */
#include "erasing/InteractableArea.h"

namespace rubout {

void InteractableArea::OnPointerDown(const platform::PointerEventData&) { inInteractableArea = true; }

void InteractableArea::OnPointerUp(const platform::PointerEventData&) { inInteractableArea = false; }

}  // namespace rubout
