// DebugComponents: the content readers of the developer tools, which know
// whether this is a debug run:
//   {"type": "DebugOnly"}
// DEBUG_RUN is the --debug option; without it every object marked
// DebugOnly is built inactive.
#pragma once

#include "platform/content/ComponentRegistry.h"

namespace rubout {

void RegisterDebugComponents(platform::ComponentRegistry& registry, bool debugRun);

}  // namespace rubout
