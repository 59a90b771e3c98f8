/*
 * Empties the three event groups by move-assigning freshly built ones.
 */
#include "core/EventManager.h"

namespace rubout {

void EventManager::Init() {
    erasingEvents = ErasingEvents{};
    settingsEvents = SettingsEvents{};
    adEvents = AdEvents{};
}

}  // namespace rubout
