// Graphic: the base of every interface element that draws (Image, TextLabel).
//
// What it offers: a colour, the raycast-target flag (whether the pointer can
// hit it; a hit needs nothing drawn, an invisible image still blocks) and the
// tint that buttons and sliders lay over the colour for their pressed and
// disabled looks. The tint is kept apart from the colour, so game code that
// fades an image's colour and a button's press feedback never overwrite each
// other. The component's enabled flag hides the element and takes it out of
// hit testing.
//
// Subclasses draw themselves into the canvas batch, in canvas units, inside
// the rect their RectTransform was laid out to.
//
// Depends on: runtime (Component), CanvasDrawContext, CanvasElement.
#pragma once

#include "platform/base/Math.h"
#include "platform/runtime/Component.h"

namespace platform {

struct CanvasDrawContext;
struct CanvasElement;

class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    virtual void Draw(CanvasDrawContext& context, const CanvasElement& element) = 0;

protected:
    Graphic() = default;

    // Colour times tint, its alpha times the canvas groups' ALPHA.
    Color DrawColor(float alpha) const;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace platform
