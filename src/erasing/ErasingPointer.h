// ErasingPointer: the eraser icon that follows the finger.
//
// While a press that began on the input area is held, the icon follows the
// finger one world unit above it, smoothed frame by frame, and wobbles
// between 329 and 346 degrees; it is hidden otherwise. The first frame of a
// touch only places the icon, so a quick tap never flashes it. Its world
// bounds are the brush of the erasing game. ChangeEraserIcon of the event
// hub switches to the next icon of `eraserIcons` (not kept between runs).
//
// It runs every frame whatever the game's state: it never reads whether
// strokes are on.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/EventManager.h"
#include "erasing/InteractableArea.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/runtime/Component.h"

namespace platform {
class Sprite;
}

namespace rubout {

class ErasingPointer : public platform::Component {
public:
    EventManager* eventManager = nullptr;
    std::vector<std::shared_ptr<platform::Sprite>> eraserIcons;
    platform::Handle<InteractableArea> interactableArea;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;

private:
    void Follow(platform::Vec2 screenPosition);
    void EraserAnim();
    void ChangeEraserIcon();

    platform::Handle<platform::Camera> mainCam_;
    platform::Handle<platform::SpriteRenderer> spriteRenderer_;
    // Whole degrees, so the wobble steps exactly one degree per frame.
    std::int32_t zRot_ = 0;
    std::int32_t zSpeed_ = 1;
    bool wasInPlayableZone_ = false;
    std::int32_t currentEraserIconNum_ = 0;
};

}  // namespace rubout
