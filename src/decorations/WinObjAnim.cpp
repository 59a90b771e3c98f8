/*
 * Steps the world position toward finalPos by the frame's delta time, so the speed does not depend
 * on frame rate; OnCreated caches the transform that OnUpdate uses unchecked.
 */
#include "decorations/WinObjAnim.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Transform.h"

namespace rubout {

void WinObjAnim::OnCreated() { _transform = &GetTransform(); }

void WinObjAnim::OnUpdate() {
    const float step = platform::Runtime::Get().GetClock().DeltaTime();
    const platform::Vec2 next = platform::MoveTowards(_transform->Position().XY(), finalPos, step);
    _transform->SetPosition({next.x, next.y, 0});
}

}  // namespace rubout
