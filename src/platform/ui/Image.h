// Image: a rectangle of an interface, in a plain colour or showing a sprite.
//
// What it offers, Unity's subset: the sprite (none draws a plain colour
// quad), the colour (multiplied with the sprite), the raycast-target flag,
// Type Filled with FillAmount 0..1, which shows only the left part of the
// image (horizontal fill from the left, the only fill the game needs), and
// PreserveAspect, which fits the sprite into the rect without stretching,
// placing the slack by the pivot. Drawn stretched over its rect otherwise.
// Its sprite's texture may be on-demand interface art: drawing puts it on
// the device, and PrefetchArt asks for a whole pop-up's art ahead, so that
// it decodes on the workers side by side rather than one image at a time.
//
// Depends on: Graphic, CanvasDrawContext, graphics (Sprite, Texture).
#pragma once

#include <memory>

#include "platform/ui/Graphic.h"

namespace platform {

class SceneObject;
class Sprite;

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };

    Image() = default;

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    void Draw(CanvasDrawContext& context, const CanvasElement& element) override;

private:
    // The part of the rect the sprite covers once its aspect is kept.
    Rect FitSprite(Rect area, Vec2 pivot) const;

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

// Starts decoding the art of every Image under ROOT (ROOT's own included,
// inactive ones too) that is not on the device, for a pop-up about to show.
void PrefetchArt(const SceneObject& root);

}  // namespace platform
