// StageBackdrop: the stage's own background behind the whole screen.
//
// Every frame the current stage's background (see ScreenBand) is told to
// fill the main camera's view with mirrored copies of itself, so a tablet,
// a landscape window or a resized one shows the stage's picture to its
// edges instead of flat bars. Only the drawing reaches further: the
// background's bounds, and so everything the game computes from them, stay
// as the art made them.
//
// Depends on: core (DataManager, ScreenBand), the engine's graphics.
#pragma once

#include "core/DataManager.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/runtime/Component.h"

namespace rubout {

class StageBackdrop : public platform::Component {
public:
    DataManager* dataManager = nullptr;

protected:
    void OnUpdate() override;

private:
    platform::SpriteRenderer* FindBackground() const;
};

}  // namespace rubout
