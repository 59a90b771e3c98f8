// EventManager: the event hub through which the managers and components talk.
//
// Six top-level notifications and three groups (ErasingEvents, SettingsEvents,
// AdEvents). Init replaces the groups with fresh, empty ones and leaves the
// top-level notifications alone, so the loading screen's handler on
// OnGameLoaded, attached before start-up, survives it; anything attached to a
// group before Init is gone. Start-up calls Init exactly once, first of all
// managers.
//
// Handlers run synchronously in attach order (see platform/runtime/Notification.h),
// which makes the start-up order the order in which managers react.
#pragma once

#include "core/AdEvents.h"
#include "core/ErasingEvents.h"
#include "core/Manager.h"
#include "core/SettingsEvents.h"
#include "platform/runtime/Notification.h"

namespace rubout {

class EventManager : public Manager {
public:
    EventManager() = default;
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    void Init() override;

    ErasingEvents erasingEvents;
    SettingsEvents settingsEvents;
    AdEvents adEvents;

    platform::Notification OnGameLoaded;
    platform::Notification OnDebugShowRequest;
    platform::Notification OnDebugHideRequest;
    platform::Notification OnUiClickedSound;
    platform::Notification ShowRateUs;
    platform::Notification ChangeEraserIcon;
};

}  // namespace rubout
