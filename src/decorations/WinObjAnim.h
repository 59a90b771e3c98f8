// WinObjAnim: moves its object toward a fixed world point at one world unit
// per second and keeps it there (z drops to 0). Stages switch it on with the
// reveal, so something walks or floats into place after the win.
#pragma once

#include "platform/base/Math.h"
#include "platform/runtime/Component.h"

namespace rubout {

class WinObjAnim : public platform::Component {
public:
    platform::Vec2 finalPos;

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    platform::Transform* _transform = nullptr;
};

}  // namespace rubout
