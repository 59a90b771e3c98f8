// Loader: the start-up component of the scene "Game". Before its first frame
// it hands control to AppManager, and does nothing else.
#pragma once

#include "core/AppManager.h"
#include "platform/runtime/Component.h"

namespace rubout {

class Loader : public platform::Component {
public:
    AppManager* appManager = nullptr;

protected:
    void OnStart() override;
};

}  // namespace rubout
