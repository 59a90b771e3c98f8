// SettingsEvents: the settings menu's switches, one group of the event hub.
// Raised by the player data store's setters when a switch changes.
#pragma once

#include "platform/runtime/Notification.h"

namespace rubout {

struct SettingsEvents {
    SettingsEvents() = default;
    SettingsEvents(const SettingsEvents&) = delete;
    SettingsEvents& operator=(const SettingsEvents&) = delete;
    SettingsEvents(SettingsEvents&&) = default;
    SettingsEvents& operator=(SettingsEvents&&) = default;

    platform::Notification VibroStateChanged;
    platform::Notification SoundStateChanged;
    platform::Notification MusicStateChanged;
};

}  // namespace rubout
