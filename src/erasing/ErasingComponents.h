// ErasingComponents: the content readers of the erasing screen's components,
// so prefabs can hold them:
//   {"type": "InteractableArea"}
//   {"type": "ErasingPointer", "eventManager": "EventManager",
//    "eraserIcons": ["art/ui/eraser_pink.svg", ...], "interactableArea": "Canvas/InputArea"}
// eventManager names a shared asset; interactableArea is an object path whose
// object carries the InteractableArea; eraserIcons are sprite assets (paths
// or inline descriptions), in the order ChangeEraserIcon cycles through them.
//
//   {"type": "ErasingLogic", "eventManager": "EventManager", "dataManager": "DataManager",
//    "orvexController": "OrvexController", "camForErasing": "ErasingCamera",
//    "materialForErasing": "materials/Erasing.json", "materialForCopy": "materials/Accumulate.json",
//    "defaultSpriteMaterial": "materials/Sprite.json", "defaultParticlesMaterial": "materials/Particles.json",
//    "particleForErasingTransform": "EraserParticles",
//    "particleForErasing": "EraserParticles", "winParticles": "WinParticles", "checkmark": "Checkmark",
//    "stepCheckmark": "StepCheckmark", "pointerTransform": "Eraser", "pointerSpriteRenderer": "Eraser",
//    "interactableArea": "Canvas/InputArea",
//    "animationCurve": {"keys": [[0, 0.2], [0.6, 1], [1.2, 0.2]], "postWrap": "Loop"}}
// The three managers are shared assets; the materials are content paths;
// the rest are object paths (cameras, particle systems, sprite renderers and
// the input area by the object that carries them).
#pragma once

#include "platform/content/ComponentRegistry.h"

namespace rubout {

void RegisterErasingComponents(platform::ComponentRegistry& registry);

}  // namespace rubout
