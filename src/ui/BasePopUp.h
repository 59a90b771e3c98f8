// BasePopUp: the base of the game's pop-ups (connection, rate-us,
// cross-promotion).
//
// PopUpAnimCoroutine fades the pop-up's canvas group and then calls back;
// the subclass starts it as a per-frame routine on itself. A showing pop-up
// blocks the pointer from its first frame and fades in by 0.05 alpha per
// frame (twenty frames from 0), then becomes interactable; a hiding one stops
// blocking and accepting the pointer at once and fades out by 0.1 per frame.
// Either way the callback runs one frame after the fade ends. Showing asks
// for the pop-up's art ahead, which may wait until its first draw.
//
// Subclasses read `_canvasGroup` from content with ReadBasePopUp
// (GameUiComponents.h).
#pragma once

#include <functional>

#include <nlohmann/json.hpp>

#include "platform/runtime/Component.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {
class ContentReader;
}

namespace rubout {

class BasePopUp : public platform::Component {
protected:
    BasePopUp() = default;

    // CALLBACK may be empty.
    platform::FrameRoutine PopUpAnimCoroutine(bool show, std::function<void()> callback);

    platform::Handle<platform::CanvasGroup> _canvasGroup;

private:
    friend void ReadBasePopUp(BasePopUp& popUp, const nlohmann::json& fields, platform::ContentReader& in);
};

}  // namespace rubout
