/*
 * Finds the object under a screen point by walking the canvases and their elements in reverse draw
 * order and stopping at the first hit.
 */
#include "platform/ui/CanvasRaycaster.h"

#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasElement.h"
#include "platform/ui/Graphic.h"

namespace platform {

SceneObject* CanvasRaycaster::FindTopMost(Vec2 screen) {
    // Back to front by reverse iterators: clang cannot use this standard
    // library's std::views::reverse.
    const std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder();
    for (auto canvasIt = canvases.rbegin(); canvasIt != canvases.rend(); ++canvasIt) {
        const Canvas* canvas = *canvasIt;
        // Elements are laid out in canvas units: at a scale factor of 0.5, pixel (270, 480)
        // becomes point (540, 960).
        const Vec2 point = screen / canvas->ScaleFactor();
        const std::vector<CanvasElement> elements = CanvasElement::CollectFrom(*canvas);
        for (auto elementIt = elements.rbegin(); elementIt != elements.rend(); ++elementIt) {
            const CanvasElement& element = *elementIt;
            if (!element.blocksRaycasts || !element.graphic->RaycastTarget()) continue;
            // The rect is in the element's local space, so the point is taken there before the
            // test.
            if (element.frame.rect.Contains(element.frame.localToCanvas.Inverse().Apply(point)))
                return &element.graphic->GetObject();
        }
    }
    return nullptr;
}

}  // namespace platform
