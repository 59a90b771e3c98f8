/*
 * Adds an image to the canvas batch as a single quad. Draw starts from the laid-out rect and the
 * white texture, lets a sprite replace texture and UVs, fits the aspect if asked, and applies the
 * fill last; an invisible or empty quad is not added.
 */
#include "platform/ui/Image.h"

#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/CanvasBatch.h"
#include "platform/ui/CanvasDrawContext.h"
#include "platform/ui/CanvasElement.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// A 200x100 sprite in a 100x100 area has aspect 2 against 1, so the height becomes 50 and y moves
// by 50 * pivot.y, 25 for a centred pivot. Empty sizes return early, which keeps the divisions
// from meeting zero.
Rect Image::FitSprite(Rect area, Vec2 pivot) const {
    const Rect source = sprite_->GetRect();
    if (source.width <= 0 || source.height <= 0 || area.width <= 0 || area.height <= 0) return area;
    const float spriteAspect = source.width / source.height;
    if (spriteAspect > area.width / area.height) {
        const float height = area.width / spriteAspect;
        area.y += (area.height - height) * pivot.y;
        area.height = height;
    } else {
        const float width = area.height * spriteAspect;
        area.x += (area.width - width) * pivot.x;
        area.width = width;
    }
    return area;
}

void PrefetchArt(const SceneObject& root) {
    for (const Image* image : root.GetComponentsInChildren<Image>(true))
        if (image->GetSprite() && image->GetSprite()->GetTexture()) image->GetSprite()->GetTexture()->Prefetch();
}

void Image::Draw(CanvasDrawContext& context, const CanvasElement& element) {
    const Color color = DrawColor(element.alpha);
    if (color.a <= 0) return;
    Rect area = element.frame.rect;
    Rect uv{0, 0, 1, 1};
    TextureId texture = context.white;
    if (sprite_ && sprite_->GetTexture()) {
        texture = sprite_->GetTexture()->Id();
        uv = sprite_->UvRect();
        if (preserveAspect_) {
            const RectTransform* rect = GetObject().GetComponent<RectTransform>();
            area = FitSprite(area, rect ? rect->Pivot() : Vec2{0.5f, 0.5f});
        }
    }
    // Area and UVs shrink together, so the picture is cropped, not squeezed: 0.25 shows its left
    // quarter at full scale. Coming after the fit, the fraction counts from the fitted width.
    if (type_ == Type::Filled) {
        area.width *= fillAmount_;
        uv.width *= fillAmount_;
    }
    if (area.width <= 0 || area.height <= 0) return;
    context.batch.Add(texture, element.frame.CanvasCorners(area), uv, color);
}

}  // namespace platform
