// Canvas: the root of an interface, drawn over everything in screen space.
//
// What it is for: every image, label, button and slider lives under a Canvas.
// A canvas is a screen-space overlay: the canvas render pass draws it after
// all cameras, straight into the frame, canvases in ascending SortingOrder
// (ties in the order they were enabled).
//
// What it offers, besides the order: the scaler. Content is laid out in
// canvas units against a reference resolution (default 1080 x 1920), and the
// canvas maps that onto the render size by matching its width, its height or
// a blend of both: Match 0 (the default, right for portrait phones) keeps the
// full reference width on screen, 1 keeps the full height. The blend is taken
// in log space, as Unity does, so 0.5 splits the stretch evenly. Expand
// instead keeps the whole reference rectangle on screen, whatever its shape:
// width on screens taller than the reference, height on wider ones. The canvas
// then spans the screen: Size() is the screen size in canvas units, with the
// origin at the bottom-left corner, y up, like the pointer.
//
// The screen size is the render size in pixels; the canvas render pass sets
// it from the frame when it is made and again every frame.
//
// A Canvas below another Canvas adds nothing: it is drawn as part of its root.
// Depends on: runtime (Component, Handle), render/RenderTypes (PixelSize).
#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/render/RenderTypes.h"
#include "platform/runtime/Component.h"

namespace platform {

class Canvas : public Component {
public:
    Canvas() = default;

    Vec2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vec2 resolution) { referenceResolution_ = resolution; }
    float Match() const { return match_; }
    void SetMatch(float match) { match_ = Clamp01(match); }
    bool Expand() const { return expand_; }
    void SetExpand(bool expand) { expand_ = expand; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Screen pixels per canvas unit at the current screen size.
    float ScaleFactor() const;
    // The screen in canvas units.
    Vec2 Size() const;
    // Not nested inside another enabled canvas: drawn on its own.
    bool IsRootCanvas() const;

    static void SetScreenSize(PixelSize size);
    static PixelSize ScreenSize();
    // Screen pixels at the top and bottom that the device keeps for itself
    // (a notch, a home bar); SafeAreaAnchor keeps the HUD out of them.
    static void SetSafeInsets(float top, float bottom);
    static float SafeTop();
    static float SafeBottom();
    // The enabled root canvases of every loaded scene, back to front.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Vec2 referenceResolution_{1080, 1920};
    float match_ = 0;
    bool expand_ = false;
    int sortingOrder_ = 0;
};

}  // namespace platform
