// DecorationComponents: the content readers of the decorations, so stage
// templates (and the pop-ups) can hold them:
//   {"type": "SmallAnimation", "_animType": "yPos", "AnimationCurve": {"keys": [[0, 0], [1, 0.2]],
//    "postWrap": "PingPong"}, "speed": 2, "delayBeforeStart": 0.5, "exactPos": [0, 1],
//    "SpriteRenderer": "Boat", "deleteFirstKeyAfterStart": false}
//   {"type": "WinObjAnim", "finalPos": [0, -2]}
//   {"type": "BackLight", "animationCurve": {...}, "speed": 1, "lightMat": "materials/Light.json"}
//   {"type": "TutorSkip"}
//   {"type": "ElectroChainCrutch", "electroGameObj": "Spark"}
// _animType is one of zRot, xPos, yPos, colorAnim, exactPos, scale;
// SpriteRenderer and electroGameObj are object paths, lightMat a material.
#pragma once

#include "platform/content/ComponentRegistry.h"

namespace rubout {

void RegisterDecorationComponents(platform::ComponentRegistry& registry);

}  // namespace rubout
