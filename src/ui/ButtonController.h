// ButtonController: the game's wrapper around one interface button.
//
// A click raises OnClicked, then the hub's OnUiClickedSound, so the sound
// comes after whatever the click does. A press shrinks the button's target
// image to 95 % until the pointer comes up, whether or not the button is
// interactable. SetOnOffSprite swaps the target image between two sprites.
// Show and Hide fade the image on the controller's own object by 0.1 alpha
// per frame (ten frames either way) and switch whether it can be hit; a hide
// stops the button taking pointers at once, before the fade. The text labels
// below the object (the button's caption) take the image's alpha with it.
//
// Two images take part and may be one: the target image of `m_button`
// (sprites, press feedback) and the image on the controller's own object
// (fades, raycast switch). Fades run on this component and stop when its
// object is deactivated; Show and Hide never stop one that already runs.
#pragma once

#include <memory>

#include "core/EventManager.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Notification.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {
class Sprite;
}

namespace rubout {

class ButtonController : public platform::Component,
                         public platform::PointerDownHandler,
                         public platform::PointerUpHandler {
public:
    platform::Notification OnClicked;

    EventManager* m_eventManager = nullptr;
    platform::Handle<platform::Button> m_button;
    std::shared_ptr<platform::Sprite> onStateSprite;
    std::shared_ptr<platform::Sprite> offStateSprite;

    // The button is enabled and its object is active in the hierarchy.
    bool Visible() const;
    // Activates or deactivates the object that carries the button.
    void SetVisible(bool visible);

    void SetOnOffSprite(bool state);
    void Show();
    void Hide();
    // Opaque and hit-testable, or transparent and not; nothing else changes.
    void SetStateWithNoAnim(bool enabled);
    void SetRaycastTarget(bool enabled);
    void SetInteractable(bool enabled);

    void OnPointerDown(const platform::PointerEventData& data) override;
    void OnPointerUp(const platform::PointerEventData& data) override;

protected:
    void OnCreated() override;

private:
    void Click();
    platform::FrameRoutine TransitionAnim(bool show);
    void SetPressScale(float scale);
    void SetImageColor(platform::Color color);

    platform::Handle<platform::Image> _image;
};

}  // namespace rubout
