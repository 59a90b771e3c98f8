/*
 * Looks up the sprite renderer once at start, then sets its enabled flag each update; an object
 * without one is left alone.
 */
#include "decorations/TutorSkip.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneObject.h"

namespace rubout {

void TutorSkip::OnStart() { _spriteRenderer = GetObject().GetComponent<platform::SpriteRenderer>(); }

void TutorSkip::OnUpdate() {
    if (_spriteRenderer) _spriteRenderer->SetEnabled(!platform::Runtime::Get().GetPointer().IsHeld());
}

}  // namespace rubout
