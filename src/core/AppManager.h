// AppManager: brings the game up, once per run, when the scene "Game" starts.
//
// The order is the game's contract, because handlers run in attach order and
// managers attach theirs in Init: application settings (60 frames per second,
// one pointer), then every manager's Init (the event hub first, so that
// everything after it attaches to fresh groups), then the erasing module (its
// game part before its display), then the interface input dispatcher, and
// last OnGameLoaded, whose handlers start loading the first stage.
//
// The composition root sets the fields, as an editor would. Managers are held
// through the Manager interface so that core/ never includes the folders
// above it; a manager that is not set is reported and skipped.
#pragma once

#include <memory>

#include "core/ErasingModule.h"
#include "core/EventManager.h"
#include "core/Manager.h"
#include "platform/content/PrefabAsset.h"
#include "platform/runtime/Object.h"
#include "platform/system/Application.h"

namespace rubout {

class AppManager {
public:
    platform::Application* application = nullptr;
    EventManager* eventManager = nullptr;
    Manager* dataManager = nullptr;
    Manager* configManager = nullptr;
    Manager* levelManager = nullptr;
    Manager* uiManager = nullptr;
    Manager* soundManager = nullptr;
    Manager* vibrationManager = nullptr;
    Manager* connectionManager = nullptr;
    Manager* rateUsManager = nullptr;
    Manager* orvexController = nullptr;
    Manager* analyticsManager = nullptr;
    // Its root carries the ErasingModule.
    std::shared_ptr<const platform::PrefabAsset> erasingModuleTemplate;
    // The interface input dispatcher that routes the pointer to buttons and input areas.
    std::shared_ptr<const platform::PrefabAsset> eventSystem;

    void Init();

    // The erasing module made by Init; null before.
    ErasingModule* GetErasingModule() const { return _erasingModule.Get(); }

private:
    void SetAppSettings();
    void InitManagers();
    void CreateErasingModule();
    void CreateEventSystem();

    platform::Handle<ErasingModule> _erasingModule;
};

}  // namespace rubout
