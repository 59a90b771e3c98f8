// CoreComponents: the content readers of core's scene components, so prefabs
// and scenes can hold them:
//   {"type": "Loader", "appManager": "AppManager"}
//   {"type": "ErasingModule", "erasingLogic": "ErasingLogic", "erasingUi": "ErasingUi"}
// appManager names a shared asset; the two parts are object paths whose
// object carries the part (ErasingLogic, ErasingUi).
#pragma once

#include "platform/content/ComponentRegistry.h"

namespace rubout {

void RegisterCoreComponents(platform::ComponentRegistry& registry);

}  // namespace rubout
