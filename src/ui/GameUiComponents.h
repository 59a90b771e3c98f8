// GameUiComponents: the content readers of the game's interface pieces, so
// prefabs can hold them (the engine's own widgets are platform::RegisterUiComponents):
//   {"type": "ButtonController", "m_eventManager": "EventManager", "m_button": "",
//    "onStateSprite": "art/ui/sound_on.svg", "offStateSprite": "art/ui/sound_off.svg"}
//   {"type": "AlphaImage", "image": "Cover"}
//   {"type": "HiddenAtRest"}   (with a RectTransform and a CanvasGroup on its object)
//   {"type": "SettingsPanel", "m_eventManager": "EventManager", "m_dataManager": "DataManager",
//    "m_settingsButton": "Burger", "m_vibroButton": "Group/Vibration", "m_soundButton": "Group/Sound",
//    "m_musicButton": "Group/Music", "m_gdprButton": "Group/Consent", "m_debugButton": "Group/Debug",
//    "m_buttonGroup": "Group", "consent": "Consent"}
//   {"type": "LoadingScene", "sdk": "OrvexSdk"}
//   {"type": "OrvexProgressBar", "dataManager": "DataManager", "configManager": "ConfigManager",
//    "eventManager": "EventManager", "_canvasGroup": "LoadingScreen", "m_progressBar": "LoadingScreen/Bar/Fill",
//    "m_label": "LoadingScreen/Label", "localId": "loading_label", "catalogue": "ContentCatalogue",
//    "sdk": "OrvexSdk", "localizedTexts": "LocalizedTexts"}
//   {"type": "LocalizeStyle", "dataManager": "DataManager", "textType": "Header" | "Description",
//    "localizationId": "popup_ok", "localizedTexts": "LocalizedTexts"}
//   {"type": "RateUsPopup", "_canvasGroup": "", "_eventManager": "EventManager", "m_stars": "Panel/Stars",
//    "m_rateButton": "Panel/Rate", "m_closeButton": "Panel/Close", "headerText": "Panel/Title",
//    "headerId": "rate_us_title", "rateUsText": "Panel/Message", "rateUsId": "rate_us_message",
//    "localizedTexts": "LocalizedTexts", "application": "Application"}
//   {"type": "StarsBar", "m_stars": ["Star1", "Star2", "Star3", "Star4", "Star5"]}
//   {"type": "StarItem", "m_emptySprite": "art/ui/star_empty.svg", "m_fullSprite": "art/ui/star_full.svg",
//    "m_defaultState": false}
//   {"type": "ZunPromoPrefab", "_canvasGroup": "", "_eventManager": "EventManager", "videoPlayer": "Panel/Video",
//    "m_playButton": "Panel/PlayButton", "m_closeButton": "Panel/CloseButton", "promotedGame": "PromotedGame",
//    "application": "Application"}
//   {"type": "ZunPromoTemplate", "uiManager": "UiManager", "zunPromoPopUp": "prefabs/ZunPromoPopUp.json"}
// Managers, the promoted game's settings (PromotedGame), the application (a
// platform::Application) and the SDK (its consent a platform::ConsentSource, its start-up a
// platform::SdkInitialization, its texts a platform::LocalizedTextSource)
// name shared assets; the other fields are object paths whose object carries
// the component (a Button, an Image, a ButtonController, a RectTransform, a
// CanvasGroup, a TextLabel, a StarsBar, a StarItem); the sprites are sprite
// assets. The settings panel's consent and debug buttons may be absent.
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
