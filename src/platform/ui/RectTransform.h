// RectTransform: where an interface element sits and how big it is, relative
// to the rect of its parent.
//
// What it is for: the layout of everything under a Canvas, with Unity's rules.
// Anchors (min, max; 0..1 of the parent rect) pick a region of the parent:
// equal anchors pin the element to a point, different anchors stretch it with
// the parent. SizeDelta is what the element adds to that region (its size,
// for point anchors); AnchoredPosition moves its pivot from the pivot's
// reference point in the region. Scale and rotation are the object's own
// Transform (local scale x/y and local rotation about z), applied about the
// pivot; the Transform's local position is not used, the anchored position
// stands in for it.
//
// What it offers: the rect in local coordinates (origin at the pivot), the
// local-to-canvas matrix, the four corners on screen for hit testing, and the
// conversion of a screen point into the rect's local space. Canvas units
// throughout, except "screen", which is render pixels from the bottom-left.
//
// The rect of an object that carries a root Canvas is the whole canvas,
// whatever its own fields say. An object without a RectTransform passes its
// parent's rect on to its children unchanged.
//
// Depends on: runtime (Component, Transform), Canvas.
#pragma once

#include <array>
#include <optional>

#include "platform/base/Math.h"
#include "platform/runtime/Component.h"

namespace platform {

class Canvas;
class SceneObject;

// A laid-out rect: its corners are `rect` mapped through `localToCanvas`.
struct RectFrame {
    Affine2D localToCanvas;
    Rect rect;

    // LOCAL mapped into canvas units: bottom-left, bottom-right, top-right,
    // top-left, the order quads are drawn in.
    std::array<Vec2, 4> CanvasCorners(const Rect& local) const {
        return {localToCanvas.Apply({local.x, local.y}), localToCanvas.Apply({local.XMax(), local.y}),
                localToCanvas.Apply({local.XMax(), local.YMax()}), localToCanvas.Apply({local.x, local.YMax()})};
    }
};

class RectTransform : public Component {
public:
    RectTransform() = default;

    Vec2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 anchor) { anchorMin_ = anchor; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 anchor) { anchorMax_ = anchor; }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 size) { sizeDelta_ = size; }

    // This element laid out inside PARENT, the frame of its parent.
    RectFrame Layout(const RectFrame& parent) const;

    // The rect around the pivot, in canvas units.
    Rect GetRect() const { return GetFrame().rect; }
    RectFrame GetFrame() const;
    // Bottom-left, top-left, top-right, bottom-right, in screen pixels.
    std::array<Vec2, 4> GetWorldCorners() const;
    // SCREEN in the rect's local space (the pivot at the origin); none when
    // the element is not under a canvas.
    std::optional<Vec2> ScreenPointToLocal(Vec2 screen) const;
    bool ContainsScreenPoint(Vec2 screen) const;

    // The outermost enabled canvas above (or on) OBJECT, or nullptr.
    static Canvas* RootCanvasOf(const SceneObject& object);
    // The frame OBJECT's children are laid out in.
    static RectFrame FrameOf(const SceneObject& object);

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
};

}  // namespace platform
