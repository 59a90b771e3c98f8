// ErasingComponents: the content readers of the erasing screen's components,
// so prefabs can hold them:
//   {"type": "InteractableArea"}
//   {"type": "ErasingPointer", "eventManager": "EventManager",
//    "eraserIcons": ["art/ui/eraser_pink.svg", ...], "interactableArea": "Canvas/InputArea"}
// eventManager names a shared asset; interactableArea is an object path whose
// object carries the InteractableArea; eraserIcons are sprite assets (paths
// or inline descriptions), in the order ChangeEraserIcon cycles through them.
#pragma once

#include "platform/content/ComponentRegistry.h"

namespace rubout {

void RegisterErasingComponents(platform::ComponentRegistry& registry);

}  // namespace rubout
