// ElectroChainCrutch: keeps one scene object inactive while the finger is
// down, anywhere on the screen, and active otherwise. A stage-specific
// fix-up: whatever it names vanishes for as long as the player rubs.
#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/SceneObject.h"

namespace rubout {

class ElectroChainCrutch : public platform::Component {
public:
    platform::Handle<platform::SceneObject> electroGameObj;

protected:
    void OnUpdate() override;
};

}  // namespace rubout
