#include "erasing/ErasingPointer.h"

#include <cmath>

#include "erasing/Tools.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneObject.h"

namespace rubout {
namespace {

constexpr std::int32_t kWobbleLow = 329;
constexpr std::int32_t kWobbleHigh = 346;

// The angle as an editor shows it, in [0, 360): -20 reads as 340.
std::int32_t WholeDegreesInTurn(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // A tiny negative angle wraps to 360 in float; that is 0.
    if (wrapped >= 360.0f) wrapped = 0;
    return static_cast<std::int32_t>(wrapped);
}

}  // namespace

void ErasingPointer::OnCreated() {
    mainCam_ = platform::Camera::Main();
    spriteRenderer_ = GetObject().GetComponent<platform::SpriteRenderer>();
    spriteRenderer_->SetEnabled(false);
    zRot_ = WholeDegreesInTurn(GetTransform().LocalEulerZ());
    if (eventManager) eventManager->ChangeEraserIcon.Attach(*this, &ErasingPointer::ChangeEraserIcon);
}

void ErasingPointer::OnEnabled() { spriteRenderer_->SetEnabled(false); }

void ErasingPointer::OnUpdate() {
    const platform::Pointer& pointer = platform::Runtime::Get().GetPointer();
    if (interactableArea->inInteractableArea && pointer.IsHeld()) Follow(pointer.Position());
    if (pointer.WasReleasedThisFrame()) {
        spriteRenderer_->SetEnabled(false);
        wasInPlayableZone_ = false;
    }
}

void ErasingPointer::Follow(platform::Vec2 screenPosition) {
    platform::Transform& icon = GetTransform();
    const platform::Vec2 target = Tools::PointerPos({screenPosition.x, screenPosition.y, 0}, *mainCam_);
    if (!wasInPlayableZone_) {
        // The first frame of a touch only places the icon: smoothing from
        // wherever the last touch ended would sweep it across the picture.
        icon.SetPosition({target.x, target.y, 0});
        wasInPlayableZone_ = true;
        return;
    }
    const platform::Vec3 oldPos = icon.Position();
    const platform::Vec2 smoothed = Tools::LerpPointerPos(oldPos.XY(), target);
    icon.SetPosition({smoothed.x, smoothed.y, 0});
    spriteRenderer_->SetEnabled(true);
    EraserAnim();
}

void ErasingPointer::EraserAnim() {
    // The flip comes before the step, so an angle outside the band only
    // swaps between two neighbours every frame.
    if (zRot_ >= kWobbleHigh || zRot_ <= kWobbleLow) zSpeed_ = -zSpeed_;
    zRot_ += zSpeed_;
    GetTransform().SetLocalEulerZ(static_cast<float>(zRot_));
}

void ErasingPointer::ChangeEraserIcon() {
    if (eraserIcons.empty()) return;
    currentEraserIconNum_ = (currentEraserIconNum_ + 1) % static_cast<std::int32_t>(eraserIcons.size());
    spriteRenderer_->SetSprite(eraserIcons[static_cast<std::size_t>(currentEraserIconNum_)]);
}

}  // namespace rubout
