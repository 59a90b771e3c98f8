// SmallAnimation: drives one property of its object with an animation curve
// (z rotation, x or y position, alpha, scale), or walks it toward a fixed
// point, after a start delay; puts the object back when disabled.
//
// The curve is read at (seconds since enabling - delayBeforeStart) x speed.
// The delay itself is measured by timeBeforeDelay, the frame time of every
// frame the component ever ran, which is never reset: after a disable and
// re-enable the routine runs at once while the curve clock starts over, so
// the curve is read at negative times for a while (what it gives there is
// the curve's own pre-wrap). The pose and colour are captured once, before
// the first frame, and written back on every disable.
//
// The connection pop-ups switch one on and off for their spinning circle.
#pragma once

#include <cstdint>

#include "platform/animation/AnimationCurve.h"
#include "platform/base/Math.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/runtime/Component.h"

namespace rubout {

class SmallAnimation : public platform::Component {
public:
    enum class AnimType { zRot = 0, xPos = 1, yPos = 2, colorAnim = 3, exactPos = 4, scale = 5 };

    platform::AnimationCurve AnimationCurve;
    // Curve time multiplier; for exactPos the step in tenths of a world unit per frame.
    std::int32_t speed = 1;
    AnimType _animType = AnimType::zRot;
    platform::Vec2 exactPos;
    float delayBeforeStart = 0;
    platform::Handle<platform::SpriteRenderer> SpriteRenderer;
    bool deleteFirstKeyAfterStart = false;

protected:
    void OnEnabled() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisabled() override;

private:
    using Routine = void (SmallAnimation::*)();

    // The curve at the animation's own clock.
    float Evaluate() const;
    void ZRotAnim();
    void XPosAnim();
    void YPosAnim();
    void ColorAnim();
    void ExactPosAnim();
    void ScaleAnim();

    float zRot = 0;
    float xPos = 0;
    float yPos = 0;
    float alphaCol = 0;
    Routine anim = nullptr;
    platform::Transform* _transform = nullptr;
    platform::Vec3 startPos;
    platform::Vec3 startRot;
    platform::Vec3 startScale{1, 1, 1};
    platform::Color startColor;
    float time = 0;
    float timeBeforeDelay = 0;
    platform::Color color;
};

}  // namespace rubout
