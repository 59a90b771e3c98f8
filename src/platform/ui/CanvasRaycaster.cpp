#include "platform/ui/CanvasRaycaster.h"

#include <ranges>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasElement.h"
#include "platform/ui/Graphic.h"

namespace platform {

SceneObject* CanvasRaycaster::FindTopMost(Vec2 screen) {
    for (const Canvas* canvas : Canvas::RootCanvasesInDrawOrder() | std::views::reverse) {
        const Vec2 point = screen / canvas->ScaleFactor();
        for (const CanvasElement& element : CanvasElement::CollectFrom(*canvas) | std::views::reverse) {
            if (!element.blocksRaycasts || !element.graphic->RaycastTarget()) continue;
            if (element.frame.rect.Contains(element.frame.localToCanvas.Inverse().Apply(point)))
                return &element.graphic->GetObject();
        }
    }
    return nullptr;
}

}  // namespace platform
