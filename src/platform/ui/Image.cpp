#include "platform/ui/Image.h"

#include "platform/ui/CanvasBatch.h"
#include "platform/ui/CanvasDrawContext.h"
#include "platform/ui/CanvasElement.h"

namespace platform {

void Image::Draw(CanvasDrawContext& context, const CanvasElement& element) {
    const Color color = DrawColor(element.alpha);
    if (color.a <= 0) return;
    Rect area = element.frame.rect;
    Rect uv{0, 0, 1, 1};
    if (type_ == Type::Filled) {
        area.width *= fillAmount_;
        uv.width *= fillAmount_;
    }
    if (area.width <= 0 || area.height <= 0) return;
    context.batch.Add(context.white, element.frame.CanvasCorners(area), uv, color);
}

}  // namespace platform
