/*
 * Works out everything about the view on demand from the object's position, the viewport and the
 * target's current size, and caches none of it, so a resize shows in the next call. Target size
 * gives the pixel rectangle, that gives the aspect, and the aspect with the half height gives the
 * world rectangle. The point conversions and the projection are both built on that rectangle, so
 * they agree with each other.
 */
#include "platform/graphics/Camera.h"

#include "platform/graphics/Graphics.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Scene.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Roots are searched in index order and the first match wins when several cameras are flagged
// main.
Camera* FindMainIn(Scene& scene) {
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        for (Camera* camera : scene.Root(i).GetComponentsInChildren<Camera>())
            if (camera->IsMain() && camera->IsActiveAndEnabled()) return camera;
    return nullptr;
}

}  // namespace

Camera* Camera::Main() {
    if (!Runtime::Exists()) return nullptr;
    SceneManager& scenes = Runtime::Get().Scenes();
    // A main camera in the active scene takes precedence over one in the persistent scene.
    if (Camera* camera = FindMainIn(scenes.ActiveScene())) return camera;
    return FindMainIn(scenes.PersistentScene());
}

// Without a target this needs a living Graphics, since Get() throws when there is none.
PixelSize Camera::TargetSize() const { return target_ ? target_->Size() : Graphics::Get().FrameSize(); }

PixelRect Camera::GetPixelRect() const {
    const PixelSize size = TargetSize();
    // Rounds to the nearest pixel: half of 1081 is 540.5 and becomes 541.
    const auto scaled = [](float part, int whole) { return static_cast<int>(std::lround(part * static_cast<float>(whole))); };
    return {scaled(viewport_.x, size.width), scaled(viewport_.y, size.height), scaled(viewport_.width, size.width),
            scaled(viewport_.height, size.height)};
}

float Camera::Aspect() const {
    if (aspect_) return *aspect_;
    const PixelRect rect = GetPixelRect();
    // A rectangle without height counts as square, which avoids a division by zero.
    return rect.height > 0 ? static_cast<float>(rect.width) / static_cast<float>(rect.height) : 1.0f;
}

float Camera::OrthographicSize() const {
    // With a fit size of 10 by 16, an aspect of 0.5 needs a height of 10 / 0.5 = 20, so the half
    // height is 10; an aspect of 1 needs only 16, giving 8. A side of zero or less counts as no
    // fit size.
    if (!fitSize_ || fitSize_->x <= 0 || fitSize_->y <= 0) return orthographicSize_;
    // The whole height fits unless the width would not: then the width fits
    // and the view grows above and below.
    return std::max(fitSize_->y, fitSize_->x / Aspect()) * 0.5f;
}

Rect Camera::WorldView() const {
    const Vec3 centre = GetTransform().Position();
    const float halfHeight = OrthographicSize(), halfWidth = halfHeight * Aspect();
    return {centre.x - halfWidth, centre.y - halfHeight, halfWidth * 2, halfHeight * 2};
}

// With a view from x = -5, 10 wide, on pixels 0 to 1080, world x = 0 lands on pixel 540.
Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Rect view = WorldView();
    const PixelRect pixels = GetPixelRect();
    return {static_cast<float>(pixels.x) + (world.x - view.x) / view.width * static_cast<float>(pixels.width),
            static_cast<float>(pixels.y) + (world.y - view.y) / view.height * static_cast<float>(pixels.height),
            world.z - GetTransform().Position().z};
}

// The inverse of WorldToScreenPoint: screen z is a distance, so the camera's own z is added back.
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Rect view = WorldView();
    const PixelRect pixels = GetPixelRect();
    return {view.x + (screen.x - static_cast<float>(pixels.x)) / static_cast<float>(pixels.width) * view.width,
            view.y + (screen.y - static_cast<float>(pixels.y)) / static_cast<float>(pixels.height) * view.height,
            GetTransform().Position().z + screen.z};
}

Matrix4 Camera::ViewProjection() const {
    const Rect view = WorldView();
    return Matrix4::Ortho(view.x, view.XMax(), view.y, view.YMax());
}

}  // namespace platform
