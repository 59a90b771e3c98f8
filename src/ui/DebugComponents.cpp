#include "ui/DebugComponents.h"

#include "platform/runtime/SceneObject.h"
#include "ui/DebugOnly.h"

namespace rubout {

void RegisterDebugComponents(platform::ComponentRegistry& registry, bool debugRun) {
    registry.Register<DebugOnly>("DebugOnly", [debugRun](DebugOnly& marker, const nlohmann::json&,
                                                         platform::ContentReader&) {
        if (!debugRun) marker.GetObject().SetActive(false);
    });
}

}  // namespace rubout
