/*
 * Adds a curve's value to a captured starting pose, or sets alpha, scale or a position step
 * directly. OnStart records the pose and picks one routine by _animType; OnUpdate calls it through
 * a member pointer once the delay has passed; OnDisabled writes the pose back. Evaluate relies on
 * the time offset set in OnEnabled.
 */
#include "decorations/SmallAnimation.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Transform.h"

namespace rubout {
namespace {

platform::Clock& GameClock() { return platform::Runtime::Get().GetClock(); }

}  // namespace

// Stored negated so that Evaluate only has to add the clock. Enabled at 10 s with a delay of 0.5,
// time is -10.5; at 12 s and speed 2 the curve is read at 3.
void SmallAnimation::OnEnabled() { time = 0 - (GameClock().Time() + delayBeforeStart); }

void SmallAnimation::OnStart() {
    _transform = &GetTransform();
    startPos = _transform->LocalPosition();
    startRot = {0, 0, _transform->LocalEulerZ()};
    startScale = _transform->LocalScale();
    // Both start equal: ColorAnim overwrites the alpha of color, while startColor stays untouched
    // for OnDisabled.
    if (platform::SpriteRenderer* renderer = SpriteRenderer.Get()) color = startColor = renderer->GetColor();
    switch (_animType) {
        case AnimType::zRot: anim = &SmallAnimation::ZRotAnim; break;
        case AnimType::xPos: anim = &SmallAnimation::XPosAnim; break;
        case AnimType::yPos: anim = &SmallAnimation::YPosAnim; break;
        case AnimType::colorAnim: anim = &SmallAnimation::ColorAnim; break;
        case AnimType::exactPos: anim = &SmallAnimation::ExactPosAnim; break;
        case AnimType::scale: anim = &SmallAnimation::ScaleAnim; break;
    }
}

void SmallAnimation::OnUpdate() {
    timeBeforeDelay += GameClock().DeltaTime();
    // Curve time against seconds, without speed: that is how content was tuned.
    if (deleteFirstKeyAfterStart && AnimationCurve.Length() >= 2 &&
        AnimationCurve.Keys()[1].time < timeBeforeDelay - delayBeforeStart) {
        // With keys at 0, 1 and 3 and a delay of 0.5, this happens once timeBeforeDelay passes
        // 1.5. Clearing the flag limits it to one key.
        AnimationCurve.RemoveKey(0);
        deleteFirstKeyAfterStart = false;
    }
    if (timeBeforeDelay > delayBeforeStart && anim) (this->*anim)();
}

void SmallAnimation::OnDisabled() {
    // Disabled before its first frame, it never captured a pose to put back.
    if (!_transform) return;
    _transform->SetLocalPosition(startPos);
    _transform->SetLocalEulerZ(startRot.z);
    _transform->SetLocalScale(startScale);
    if (platform::SpriteRenderer* renderer = SpriteRenderer.Get()) renderer->SetColor(startColor);
}

float SmallAnimation::Evaluate() const {
    return AnimationCurve.Evaluate((time + GameClock().Time()) * static_cast<float>(speed));
}

void SmallAnimation::ZRotAnim() {
    zRot = Evaluate() + startRot.z;
    _transform->SetLocalEulerZ(zRot);
}

void SmallAnimation::XPosAnim() {
    xPos = Evaluate() + startPos.x;
    // The current y is read back, not startPos.y, so a yPos animation on the same object can run
    // alongside.
    _transform->SetLocalPosition({xPos, _transform->LocalPosition().y, 0});
}

void SmallAnimation::YPosAnim() {
    yPos = Evaluate() + startPos.y;
    _transform->SetLocalPosition({_transform->LocalPosition().x, yPos, 0});
}

void SmallAnimation::ColorAnim() {
    platform::SpriteRenderer* renderer = SpriteRenderer.Get();
    if (!renderer) return;
    alphaCol = Evaluate();
    color = {color.r, color.g, color.b, alphaCol};
    renderer->SetColor(color);
}

// Per frame, not per second: the step is speed tenths of a world unit.
void SmallAnimation::ExactPosAnim() {
    const platform::Vec2 at = _transform->LocalPosition().XY();
    const platform::Vec2 next = platform::MoveTowards(at, exactPos, static_cast<float>(speed) * 0.1f);
    _transform->SetLocalPosition({next.x, next.y, 0});
}

void SmallAnimation::ScaleAnim() {
    // The curve value is the scale itself, not a factor on startScale: a curve at 1 gives scale 1
    // whatever the object had.
    const float e = Evaluate();
    _transform->SetLocalScale({e, e, 0});
}

}  // namespace rubout
