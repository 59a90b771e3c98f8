// ConnectionPopUp: the pop-up of the no-connection and the bad-connection
// case (the erasing screen holds one of each; they differ only in content).
//
// Show fades it in (BasePopUp) and sets the spinning circle going; Hide,
// which its OK button calls, fades it out and stops the circle. It stays up
// until the OK button is tapped and can be shown again.
//
// animCircle is the component whose animation runs while it is enabled; in
// content it is an object path and the first component of that object is
// taken, so the animation sits on an object of its own. It is optional.
#pragma once

#include "platform/runtime/Component.h"
#include "ui/BasePopUp.h"
#include "ui/ButtonController.h"

namespace rubout {

class ConnectionPopUp : public BasePopUp {
public:
    platform::Handle<ButtonController> okButton;
    platform::Handle<platform::Component> animCircle;

    void Show();
    void Hide();

protected:
    void OnCreated() override;
};

}  // namespace rubout
