// PointerEventData: what the event system tells an element about the pointer.
//
// Positions are screen pixels with the origin at the bottom-left corner, like
// the runtime's Pointer; RectTransform::ScreenPointToLocal turns them into an
// element's own units.
//
// Depends on: runtime (Handle, SceneObject).
#pragma once

#include "platform/base/Math.h"
#include "platform/runtime/Object.h"

namespace platform {

class SceneObject;

struct PointerEventData {
    Vec2 position;
    // Where the current press began.
    Vec2 pressPosition;
    // Movement since the previous frame.
    Vec2 delta;
    // The object under the pointer (the top-most raycast target), if any.
    Handle<SceneObject> hit;
    // The object that received the current press, if any.
    Handle<SceneObject> pressed;
};

}  // namespace platform
