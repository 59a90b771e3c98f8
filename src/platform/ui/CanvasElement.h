// CanvasElement: one graphic of a canvas as it will be drawn and hit.
//
// What it offers: CollectFrom(canvas) walks the canvas depth first in
// hierarchy order (the draw order, back to front), lays out each
// RectTransform inside its parent's rect and gathers the canvas groups on the
// way down, and returns every enabled graphic on an active object with its
// frame, the groups' combined alpha and whether the groups let raycasts
// through. The render pass draws the list; the event system hit-tests it.
//
// Depends on: Canvas, RectTransform, CanvasGroup, Graphic.
#pragma once

#include <vector>

#include "platform/ui/RectTransform.h"

namespace platform {

class Canvas;
class Graphic;

struct CanvasElement {
    Graphic* graphic = nullptr;
    RectFrame frame;
    float alpha = 1;
    bool blocksRaycasts = true;

    static std::vector<CanvasElement> CollectFrom(const Canvas& canvas);
};

}  // namespace platform
