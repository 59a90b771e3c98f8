/*
 * Keeps the hint button locked from its click until an outcome arrives. One event leads to
 * SetLoading(true) and five lead to SetLoading(false), and that single method sets sprite, touch
 * and indicator together so that they can't disagree.
 */
#include "erasing/HintButtonController.h"

namespace rubout {

void HintButtonController::OnStart() {
    ErasingEvents& erasing = eventManager->erasingEvents;
    AdEvents& ads = eventManager->adEvents;
    erasing.OnHintClicked.Attach(*this, &HintButtonController::ShowLoadingState);
    ads.BadConnectionPopUp.Attach(*this, &HintButtonController::RevertDefaultState);
    ads.NoConnectionPopUp.Attach(*this, &HintButtonController::RevertDefaultState);
    ads.OnRewardedReturnedTrue.Attach(*this, &HintButtonController::RevertDefaultState);
    ads.OnRewardedReturnedFalse.Attach(*this, &HintButtonController::RevertDefaultState);
    erasing.OnLevelWon.Attach(*this, &HintButtonController::RevertDefaultState);
}

void HintButtonController::ShowLoadingState() { SetLoading(true); }

void HintButtonController::RevertDefaultState() { SetLoading(false); }

// It sets absolute states and toggles nothing, so a second outcome after the first, such as a win
// after a granted advert, changes nothing more.
void HintButtonController::SetLoading(bool loading) {
    hintButton->SetOnOffSprite(!loading);
    hintButton->SetInteractable(!loading);
    if (platform::SceneObject* indicator = loadingIndicator.Get()) indicator->SetActive(loading);
}

}  // namespace rubout
