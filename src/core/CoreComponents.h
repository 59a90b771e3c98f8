// CoreComponents: the content readers of core's scene components, so prefabs
// and scenes can hold them:
//   {"type": "Loader", "appManager": "AppManager",
//    "erasingModuleTemplate": "prefabs/ErasingModule.json", "eventSystem": "prefabs/EventSystem.json"}
//   {"type": "ErasingModule", "erasingLogic": "ErasingLogic", "erasingUi": "ErasingUi"}
// appManager names a shared asset and the templates load with the scene;
// the two parts are object paths whose object carries the part (ErasingLogic,
// ErasingUi).
#pragma once

#include "platform/content/ComponentRegistry.h"

namespace rubout {

void RegisterCoreComponents(platform::ComponentRegistry& registry);

}  // namespace rubout
