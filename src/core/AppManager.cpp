/*
 * Performs start-up as a fixed run of steps over fields filled in beforehand. A null field costs
 * only its own step: it is logged as an error and the run goes on, so one start can report several
 * gaps. Of the two prefabs instantiated here, only the erasing module is remembered, through a
 * handle.
 */
#include "core/AppManager.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/content/Instantiate.h"
#include "platform/runtime/SceneObject.h"

namespace rubout {

void AppManager::Init() {
    SetAppSettings();
    InitManagers();
    CreateErasingModule();
    CreateEventSystem();
    // A null eventManager has already been logged by InitManagers, so the raise is skipped
    // quietly.
    if (eventManager) eventManager->OnGameLoaded.Raise();
}

void AppManager::SetAppSettings() {
    if (!application) {
        platform::Log::Error("AppManager: application is not set; frame rate and multi-touch left as they are");
        return;
    }
    application->SetTargetFrameRate(60);
    application->SetMultiTouchEnabled(false);
}

// The managers in start-up order.
void AppManager::InitManagers() {
    // Array order is Init order. Each name sits beside its pointer so that the loop can report
    // which field is null.
    const std::pair<const char*, Manager*> managers[] = {
        {"eventManager", eventManager},
        {"dataManager", dataManager},
        {"configManager", configManager},
        {"levelManager", levelManager},
        {"uiManager", uiManager},
        {"soundManager", soundManager},
        {"vibrationManager", vibrationManager},
        {"connectionManager", connectionManager},
        {"rateUsManager", rateUsManager},
        {"orvexController", orvexController},
        {"analyticsManager", analyticsManager},
    };
    for (const auto& [field, manager] : managers) {
        if (manager) {
            manager->Init();
        } else {
            platform::Log::Error("AppManager: {} is not set; its Init is skipped", field);
        }
    }
}

void AppManager::CreateErasingModule() {
    if (!erasingModuleTemplate) {
        platform::Log::Error("AppManager: erasingModuleTemplate is not set");
        return;
    }
    platform::SceneObject& module = platform::Instantiate(*erasingModuleTemplate);
    _erasingModule = module.GetComponent<ErasingModule>();
    // Without the component the handle stays null, so GetErasingModule keeps returning null and
    // the module's Init is not called.
    if (!_erasingModule) {
        platform::Log::Error("AppManager: the root of {} carries no ErasingModule", erasingModuleTemplate->Address());
        return;
    }
    _erasingModule->Init();
}

void AppManager::CreateEventSystem() {
    if (!eventSystem) {
        platform::Log::Error("AppManager: eventSystem is not set");
        return;
    }
    platform::Instantiate(*eventSystem);
}

}  // namespace rubout
