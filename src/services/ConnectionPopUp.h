// ConnectionPopUp: the pop-up of the no-connection and the bad-connection
// case (the erasing screen holds one of each; they differ only in content).
//
// Show fades it in (BasePopUp) and sets the spinning circle going; Hide,
// which its OK button calls, fades it out and stops the circle. It stays up
// until the OK button is tapped and can be shown again.
//
// animCircle is the circle's SmallAnimation, which turns it while enabled and
// puts it back upright when disabled; in content it is the path of the
// circle's object. It is optional.
#pragma once

#include "decorations/SmallAnimation.h"
#include "platform/runtime/Component.h"
#include "ui/BasePopUp.h"
#include "ui/ButtonController.h"

namespace rubout {

class ConnectionPopUp : public BasePopUp {
public:
    platform::Handle<ButtonController> okButton;
    platform::Handle<SmallAnimation> animCircle;

    void Show();
    void Hide();

protected:
    void OnCreated() override;
};

}  // namespace rubout
