// Loader: the start-up component of the scene "Game". Before its first frame
// it hands control to AppManager, and does nothing else.
//
// AppManager's two templates (the erasing module and the interface input
// dispatcher) are named in the scene file on the Loader, so they load with
// the scene: the game cannot start before they are there. The Loader hands
// them to AppManager just before its Init.
#pragma once

#include <memory>

#include "core/AppManager.h"
#include "platform/content/PrefabAsset.h"
#include "platform/runtime/Component.h"

namespace rubout {

class Loader : public platform::Component {
public:
    AppManager* appManager = nullptr;
    std::shared_ptr<const platform::PrefabAsset> erasingModuleTemplate;
    std::shared_ptr<const platform::PrefabAsset> eventSystem;

protected:
    void OnStart() override;
};

}  // namespace rubout
