// Camera: an orthographic view of the scene drawn into a render target or
// the frame.
//
// Looks along +z from its object's position (rotation is not applied: the
// game's cameras are upright). Offers the orthographic size (half the
// visible height in world units) or, instead, a fit size: a world rectangle
// kept whole on screen whatever the screen's shape (a tall screen shows more
// above and below it, a wide one more beside it), depth (cameras draw in increasing depth),
// the main-camera flag behind Camera::Main(), a normalised viewport, the
// pixel size and rectangle it covers on its target, world <-> screen
// conversion (screen: pixels from the bottom-left of the target), the
// layer mask of what it draws, clearing to a colour or not at all, and an
// aspect that follows its target unless set. Depends on runtime/ and
// RenderTarget.
#pragma once

#include "platform/graphics/RenderTarget.h"
#include "platform/runtime/Component.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

class Camera final : public Component {
public:
    enum class ClearMode { SolidColor, Nothing };

    Camera() = default;

    // The first active, enabled camera flagged main in the loaded scenes, or
    // nullptr.
    static Camera* Main();
    bool IsMain() const { return main_; }
    void SetMain(bool main) { main_ = main; }

    // Half the visible height: from the fit size when one is set.
    float OrthographicSize() const;
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    const std::optional<Vec2>& FitSize() const { return fitSize_; }
    void SetFitSize(std::optional<Vec2> worldSize) { fitSize_ = worldSize; }
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    Rect Viewport() const { return viewport_; }
    void SetViewport(Rect normalised) { viewport_ = normalised; }

    // None: the frame.
    const std::shared_ptr<RenderTarget>& GetTargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTarget> target) { target_ = std::move(target); }

    ClearMode GetClearMode() const { return clearMode_; }
    void SetClearMode(ClearMode mode) { clearMode_ = mode; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }

    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer & 1u); }

    // Width over height of the pixel rectangle, unless set.
    float Aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }

    PixelRect GetPixelRect() const;
    int PixelWidth() const { return GetPixelRect().width; }
    int PixelHeight() const { return GetPixelRect().height; }

    // z passes through as the distance from the camera's plane.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // The world rectangle it sees.
    Rect WorldView() const;
    Matrix4 ViewProjection() const;

private:
    PixelSize TargetSize() const;

    bool main_ = false;
    float orthographicSize_ = 5;
    float depth_ = 0;
    Rect viewport_{0, 0, 1, 1};
    std::shared_ptr<RenderTarget> target_;
    ClearMode clearMode_ = ClearMode::SolidColor;
    Color background_{0.19f, 0.30f, 0.47f, 1};
    std::uint32_t cullingMask_ = 0xffffffffu;
    std::optional<float> aspect_;
    std::optional<Vec2> fitSize_;
};

}  // namespace platform
