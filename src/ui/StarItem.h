// StarItem: one star of the rate-us pop-up's rating row.
//
// Its object carries a UI image and a UI button; a click raises Clicked.
// Active picks the full or the empty sprite. Each time the star is enabled it
// finds its image and button, binds the click and takes its default look
// (m_defaultState), which is only a look: the row's rating stays as it is.
//
// Depends on: the engine's UI image and button, runtime (Notification).
#pragma once

#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/Notification.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace platform {
class Sprite;
}

namespace rubout {

class StarItem : public platform::Component {
public:
    platform::Notification Clicked;

    // Set in the template.
    std::shared_ptr<platform::Sprite> m_emptySprite;
    std::shared_ptr<platform::Sprite> m_fullSprite;
    bool m_defaultState = false;

    bool Active() const { return active; }
    void SetActive(bool value);

protected:
    void OnEnabled() override;
    // Unbinds the click, so a star enabled again is not bound twice.
    void OnDisabled() override;

private:
    void OnClicked();

    bool active = false;
    platform::Handle<platform::Image> image;
    platform::Handle<platform::Button> button;
};

}  // namespace rubout
