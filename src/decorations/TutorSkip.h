// TutorSkip: hides its object's sprite while the finger is down, anywhere on
// the screen (buttons included), and shows it again once it is lifted: a
// character who ducks while the player rubs.
#pragma once

#include "platform/graphics/SpriteRenderer.h"
#include "platform/runtime/Component.h"

namespace rubout {

class TutorSkip : public platform::Component {
protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    platform::SpriteRenderer* _spriteRenderer = nullptr;
};

}  // namespace rubout
