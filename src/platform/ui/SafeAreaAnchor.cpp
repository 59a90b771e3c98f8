/*
 * Shifts or shrinks an element by the safe-area insets at each update, choosing the case from its
 * vertical anchors; one that touches neither edge gets its given layout back.
 */
#include "platform/ui/SafeAreaAnchor.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void SafeAreaAnchor::OnUpdate() {
    auto* rect = GetObject().GetComponent<RectTransform>();
    const Canvas* canvas = RectTransform::RootCanvasOf(GetObject());
    if (!rect || !canvas) return;
    const float scale = canvas->ScaleFactor();
    if (scale <= 0) return;
    // Taken once and used as the base from then on, so insets do not add up over frames.
    if (!given_) given_ = Layout{rect->AnchoredPosition(), rect->SizeDelta()};
    const float top = Canvas::SafeTop() / scale, bottom = Canvas::SafeBottom() / scale;
    const Vec2 anchorMin = rect->AnchorMin(), anchorMax = rect->AnchorMax();
    const bool atTop = anchorMax.y >= 1, atBottom = anchorMin.y <= 0;
    Vec2 position = given_->anchoredPosition, size = given_->sizeDelta;
    if (atTop && atBottom) {
        // Stretched: the lower edge rises by the bottom inset, the upper
        // edge drops by the top inset, around the pivot.
        size.y -= top + bottom;
        // With insets of 40 above and 20 below and pivot 0.5, the height loses 60 and the pivot
        // moves by -10, so the lower edge rises 20 and the upper drops 40.
        position.y += bottom - (top + bottom) * rect->Pivot().y;
    } else if (atTop) {
        position.y -= top;
    } else if (atBottom) {
        position.y += bottom;
    }
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
}

}  // namespace platform
