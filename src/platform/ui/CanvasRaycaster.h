// CanvasRaycaster: which interface element the pointer is on.
//
// FindTopMost(screen) returns the object of the last drawn raycast target
// that contains the point, across all root canvases in draw order: so the
// element on top wins. Skipped: graphics whose raycast-target flag is off,
// disabled graphics, inactive objects, and everything under a canvas group
// that does not block raycasts. Screen pixels, origin at the bottom-left.
//
// Depends on: Canvas, CanvasElement, Graphic.
#pragma once

#include "platform/base/Math.h"

namespace platform {

class SceneObject;

class CanvasRaycaster {
public:
    static SceneObject* FindTopMost(Vec2 screen);
};

}  // namespace platform
