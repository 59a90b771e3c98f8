/*
 * Computes where an element lies by laying it out inside its parent's frame, up to the root
 * canvas. GetFrame and FrameOf call each other along the parents, and Layout does the arithmetic
 * for one level. Nothing is cached, so a result reflects the fields as they are now and costs a
 * walk up the hierarchy. Screen conversions divide or multiply by the root canvas's scale factor.
 */
#include "platform/ui/RectTransform.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace platform {
namespace {

RectFrame WholeCanvas(const Canvas& canvas) {
    const Vec2 size = canvas.Size();
    return {Affine2D{}, Rect{0, 0, size.x, size.y}};
}

const Canvas* OwnRootCanvas(const SceneObject& object) {
    for (const Canvas* canvas : object.GetComponents<Canvas>())
        if (canvas->IsEnabled() && canvas->IsRootCanvas()) return canvas;
    return nullptr;
}

}  // namespace

// Along x, with a parent from 0 to 800, anchors 0 and 1, sizeDelta -20, pivot 0.5 and no offset:
// the width is 780, the pivot lands at 400 and the rect starts at -390. Unscaled and unrotated,
// the element spans 10 to 790, a margin of 10 on each side.
RectFrame RectTransform::Layout(const RectFrame& parent) const {
    const Rect& area = parent.rect;
    const Vec2 size{area.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                    area.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    const Vec2 pivotInParent{
        area.x + area.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x) + anchoredPosition_.x,
        area.y + area.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y) + anchoredPosition_.y};
    const Transform& transform = GetTransform();
    const Vec3 scale = transform.LocalScale();
    const Affine2D local = Affine2D::Trs(pivotInParent, transform.LocalEulerZ(), {scale.x, scale.y});
    return {parent.localToCanvas * local, Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y}};
}

// The walk does not stop at the first canvas: each enabled one further up overwrites the last, so
// the outermost wins.
Canvas* RectTransform::RootCanvasOf(const SceneObject& object) {
    Canvas* root = nullptr;
    for (const SceneObject* current = &object; current; current = current->Parent())
        for (Canvas* canvas : current->GetComponents<Canvas>())
            if (canvas->IsEnabled()) root = canvas;
    return root;
}

RectFrame RectTransform::FrameOf(const SceneObject& object) {
    if (const Canvas* canvas = OwnRootCanvas(object)) return WholeCanvas(*canvas);
    if (const RectTransform* own = object.GetComponent<RectTransform>()) return own->GetFrame();
    const SceneObject* parent = object.Parent();
    // Without a RectTransform the parent's frame passes through; at the top of the hierarchy an
    // empty frame is the starting point.
    return parent ? FrameOf(*parent) : RectFrame{};
}

RectFrame RectTransform::GetFrame() const {
    const SceneObject& object = GetObject();
    if (const Canvas* canvas = OwnRootCanvas(object)) return WholeCanvas(*canvas);
    const SceneObject* parent = object.Parent();
    return Layout(parent ? FrameOf(*parent) : RectFrame{});
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
    const RectFrame frame = GetFrame();
    const Canvas* canvas = RootCanvasOf(GetObject());
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    const std::array<Vec2, 4> quad = frame.CanvasCorners(frame.rect);
    // Unity's order, which game code expects: clockwise from the bottom-left.
    return {quad[0] * scale, quad[3] * scale, quad[2] * scale, quad[1] * scale};
}

std::optional<Vec2> RectTransform::ScreenPointToLocal(Vec2 screen) const {
    const Canvas* canvas = RootCanvasOf(GetObject());
    if (!canvas) return std::nullopt;
    // Pixels become canvas units first, because localToCanvas knows nothing of the scale factor;
    // its inverse then undoes position, rotation and scale.
    return GetFrame().localToCanvas.Inverse().Apply(screen / canvas->ScaleFactor());
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    const std::optional<Vec2> local = ScreenPointToLocal(screen);
    // Testing in local space keeps the check a plain rect test even for a rotated element.
    return local && GetRect().Contains(*local);
}

}  // namespace platform
