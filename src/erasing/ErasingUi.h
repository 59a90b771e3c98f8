// ErasingUi: the heads-up display of the erasing screen.
//
// On every loaded stage it writes the task text and the level label
// ("Level" in the device language, a space, LevelNum), makes the next and
// hint buttons vanish and, from level 3 on, fades the hint button in half a
// second later; on a win it fades the hint button out and the next button in
// one second later. The next button finishes the stage, the hint button asks
// for a hint. It also shows the cover image while one stage replaces the
// next, and the connection pop-ups the ad controller asks for.
//
// Init, called once by the erasing module right after the erasing game's,
// attaches every handler for the whole run, in the order the rest of the
// game relies on (the stage is prepared before its texts are laid out).
// The two waits are asynchronous routines that are never cancelled: each
// ends with its last step whatever happened in between.
//
// Depends on: core (EventManager, DataManager, ErasingModulePart), ui
// (ButtonController, AlphaImage), services (ConnectionPopUp), the SDK's
// localized texts, the engine's text labels.
#pragma once

#include <string>

#include "core/DataManager.h"
#include "core/ErasingModulePart.h"
#include "core/EventManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/sdk/LocalizedTextSource.h"
#include "platform/ui/TextLabel.h"
#include "services/ConnectionPopUp.h"
#include "ui/AlphaImage.h"
#include "ui/ButtonController.h"

namespace rubout {

class ErasingUi : public ErasingModulePart {
public:
    // Levels below this one never offer a hint.
    static constexpr int FirstHintLevel = 3;
    static constexpr float HintButtonDelay = 0.5f;
    static constexpr float NextButtonDelay = 1.0f;

    // Set in the scene, in declared order. The pop-ups may be absent.
    EventManager* eventManager = nullptr;
    DataManager* dataManager = nullptr;
    platform::Handle<ButtonController> nextButton;
    platform::Handle<ButtonController> hintButton;
    platform::Handle<platform::TextLabel> levelText;
    platform::Handle<platform::TextLabel> levelNum;
    platform::Handle<ConnectionPopUp> badConnectionPopUp;
    platform::Handle<ConnectionPopUp> noConnectionPopUp;
    platform::Handle<AlphaImage> alphaImage;
    std::string localizationID_Level;
    // The publisher SDK's texts.
    const platform::LocalizedTextSource* localizedTexts = nullptr;

    void Init() override;

private:
    void OnStageLoaded();
    void OnStageWon();
    void HideHintButton();
    void AlphaImageState(bool state);

    platform::AsyncRoutine StageLoaded();
    platform::AsyncRoutine StageWon();
    const platform::LocalizedTextSource& Texts() const;
};

// The content readers of the HUD's components, so the erasing module can
// hold them:
//   {"type": "ErasingUi", "eventManager": "EventManager", "dataManager": "DataManager",
//    "nextButton": "Canvas/NextButton", "hintButton": "Canvas/HintButton",
//    "levelText": "Canvas/TopBand/TaskText", "levelNum": "Canvas/TopBand/LevelLabel",
//    "badConnectionPopUp": "Canvas/BadConnection", "noConnectionPopUp": "Canvas/NoConnection",
//    "alphaImage": "Canvas/Cover", "localizationID_Level": "level_label",
//    "localizedTexts": "LocalizedTexts"}
//   {"type": "HintButtonController", "eventManager": "EventManager",
//    "hintButton": "Canvas/HintButton", "loadingIndicator": "Canvas/HintButton/Loading"}
// The managers and the texts are shared assets (the texts registered as a
// platform::LocalizedTextSource); the rest are object paths, the loading
// indicator optional.
void RegisterErasingHudComponents(platform::ComponentRegistry& registry);

}  // namespace rubout
