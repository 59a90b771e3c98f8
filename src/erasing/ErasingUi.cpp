/*
 * Turns the events of the erasing stage and its adverts into changes of labels, buttons, cover and
 * pop-ups, and turns button clicks back into events. Init does all the wiring; after it, the rest
 * runs as handlers. A loaded stage and a won stage each start a routine whose steps before the
 * wait set the buttons and whose last step, after it, brings one in. The content reader at the end
 * fills the scene references and must have run before Init, which uses the event hub and both
 * buttons unchecked.
 */
#include "erasing/ErasingUi.h"

#include <stdexcept>

#include <fmt/format.h>

#include "erasing/HintButtonController.h"
#include "platform/content/ContentReader.h"

namespace rubout {

// The hub and both buttons are dereferenced straight away, so they must be set. Calling this twice
// would attach the handlers again.
void ErasingUi::Init() {
    ErasingEvents& erasing = eventManager->erasingEvents;
    AdEvents& ads = eventManager->adEvents;
    erasing.OnLevelLoaded.Attach(*this, &ErasingUi::OnStageLoaded);
    erasing.OnLevelWon.Attach(*this, &ErasingUi::OnStageWon);
    ads.OnRewardedReturnedTrue.Attach(*this, &ErasingUi::HideHintButton);
    // The pop-up is looked up at each raise, not here, so an absent one makes the raise do
    // nothing.
    ads.BadConnectionPopUp.Attach(this, "ShowBadConnectionPopUp", [this] {
        if (ConnectionPopUp* popUp = badConnectionPopUp.Get()) popUp->Show();
    });
    ads.NoConnectionPopUp.Attach(this, "ShowNoConnectionPopUp", [this] {
        if (ConnectionPopUp* popUp = noConnectionPopUp.Get()) popUp->Show();
    });
    erasing.OnLevelStarted.Attach(this, "HideCover", [this] { AlphaImageState(false); });
    erasing.OnLevelFinished.Attach(this, "ShowCover", [this] { AlphaImageState(true); });
    // One win, one finish: the button stops taking touches at its first click
    // and stays so until the next stage is won.
    nextButton->OnClicked.Attach(this, "FinishStage", [this] {
        // Touches go off before the stage is finished, so handlers that run inside FinishStage
        // already meet a closed button.
        nextButton->SetRaycastTarget(false);
        eventManager->erasingEvents.FinishStage();
    });
    hintButton->OnClicked.Attach(this, "RaiseHintClicked", [this] { eventManager->erasingEvents.OnHintClicked.Raise(); });
}

// Asynchronous, so that a fault in the labels ends this routine only and
// never the raise of OnLevelLoaded.
void ErasingUi::OnStageLoaded() { StartAsync(StageLoaded(), "ErasingUi.OnStageLoaded"); }

void ErasingUi::OnStageWon() { StartAsync(StageWon(), "ErasingUi.OnStageWon"); }

void ErasingUi::HideHintButton() { hintButton->SetStateWithNoAnim(false); }

// Each call starts a new animation routine and stops none here; the state picks only its direction
// and the name it runs under.
void ErasingUi::AlphaImageState(bool state) {
    StartRoutine(alphaImage->AlphaImageAnim(state), state ? "ErasingUi cover shown" : "ErasingUi cover faded");
}

// Texts() throws when no text source is set, and the text lines come first, so then neither label
// nor button changes.
platform::AsyncRoutine ErasingUi::StageLoaded() {
    const platform::LocalizedTextSource& texts = Texts();
    const int level = dataManager->LevelNum();
    levelText->SetText(texts.GetLocalizedText(dataManager->levelData.LocalizeID));
    levelNum->SetText(fmt::format("{} {}", texts.GetLocalizedText(localizationID_Level), level));
    nextButton->SetStateWithNoAnim(false);
    // With FirstHintLevel at 3, level 2 ends here with the hint button gone, while level 3 goes on
    // to the wait.
    if (level < FirstHintLevel) {
        HideHintButton();
        co_return;
    }
    co_await platform::WaitSeconds{HintButtonDelay};
    hintButton->Show();
}

platform::AsyncRoutine ErasingUi::StageWon() {
    hintButton->Hide();
    co_await platform::WaitSeconds{NextButtonDelay};
    nextButton->Show();
}

// Turns a missing text source into an error with a clear message instead of a null dereference.
const platform::LocalizedTextSource& ErasingUi::Texts() const {
    if (!localizedTexts) throw std::logic_error("ErasingUi: no localized texts set");
    return *localizedTexts;
}

void RegisterErasingHudComponents(platform::ComponentRegistry& registry) {
    registry.Register<ErasingUi>(
        "ErasingUi", [](ErasingUi& ui, const nlohmann::json& fields, platform::ContentReader& in) {
            // The strings are the keys used in content files, so a renamed key must change in both
            // places.
            ui.eventManager = in.Shared<EventManager>(fields, "eventManager");
            ui.dataManager = in.Shared<DataManager>(fields, "dataManager");
            in.ObjectRef(fields, "nextButton", ui.nextButton);
            in.ObjectRef(fields, "hintButton", ui.hintButton);
            in.ObjectRef(fields, "levelText", ui.levelText);
            in.ObjectRef(fields, "levelNum", ui.levelNum);
            in.ObjectRef(fields, "badConnectionPopUp", ui.badConnectionPopUp);
            in.ObjectRef(fields, "noConnectionPopUp", ui.noConnectionPopUp);
            in.ObjectRef(fields, "alphaImage", ui.alphaImage);
            in.Read(fields, "localizationID_Level", ui.localizationID_Level);
            ui.localizedTexts = in.Shared<platform::LocalizedTextSource>(fields, "localizedTexts");
        });
    registry.Register<HintButtonController>(
        "HintButtonController",
        [](HintButtonController& controller, const nlohmann::json& fields, platform::ContentReader& in) {
            controller.eventManager = in.Shared<EventManager>(fields, "eventManager");
            in.ObjectRef(fields, "hintButton", controller.hintButton);
            in.ObjectRef(fields, "loadingIndicator", controller.loadingIndicator);
        });
}

}  // namespace rubout
