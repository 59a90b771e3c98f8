// GameUiComponents: the content readers of the game's interface pieces, so
// prefabs can hold them (the engine's own widgets are platform::RegisterUiComponents):
//   {"type": "ButtonController", "m_eventManager": "EventManager", "m_button": "",
//    "onStateSprite": "art/ui/sound_on.svg", "offStateSprite": "art/ui/sound_off.svg"}
//   {"type": "AlphaImage", "image": "Cover"}
// m_eventManager names a shared asset; m_button and image are object paths
// whose object carries a Button or an Image; the sprites are sprite assets.
//
// The pop-ups derived from BasePopUp read their `_canvasGroup` (an object
// path to a CanvasGroup) with ReadBasePopUp inside their own reader.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/content/ComponentRegistry.h"
#include "ui/BasePopUp.h"

namespace rubout {

void RegisterGameUiComponents(platform::ComponentRegistry& registry);

void ReadBasePopUp(BasePopUp& popUp, const nlohmann::json& fields, platform::ContentReader& in);

}  // namespace rubout
