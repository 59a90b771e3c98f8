/*
 * Passes the scene's templates to AppManager and then starts it; without an AppManager it logs an
 * error and starts nothing.
 */
#include "core/Loader.h"

#include "platform/base/Log.h"
#include "platform/runtime/SceneObject.h"

namespace rubout {

void Loader::OnStart() {
    if (!appManager) {
        platform::Log::Error("Loader on '{}': appManager is not set; the game does not start", GetObject().Path());
        return;
    }
    // A template left unset here keeps whatever AppManager already holds.
    if (erasingModuleTemplate) appManager->erasingModuleTemplate = erasingModuleTemplate;
    if (eventSystem) appManager->eventSystem = eventSystem;
    appManager->Init();
}

}  // namespace rubout
