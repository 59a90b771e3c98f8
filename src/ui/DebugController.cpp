/*
 * Keeps one level number in step with a slider and a label, and turns it into a jump. The number
 * comes from slider drags, the two step buttons, or the data manager when a stage loads or the
 * panel is enabled. Every change of it is followed by SetLevel only when the user commits, by a
 * button or by ending a drag.
 */
#include "ui/DebugController.h"

#include <fmt/format.h>

#include "platform/runtime/SceneObject.h"

namespace rubout {

void DebugController::OnStart() {
    nextButton->OnClick.Attach(*this, &DebugController::OnNextButtonClicked);
    prevButton->OnClick.Attach(*this, &DebugController::OnPrevButtonClicked);
    changeEraserIconButton->OnClick.Attach(*this, &DebugController::OnChangeEraserIconClicked);
    sliderController->DragMoved.Attach(this, "ChangeLevelNumUi", [this](float value) { ChangeLevelNumUi(value); });
    sliderController->DragEnded.Attach(this, "SetLevel", [this](float) { SetLevel(); });
    // The range is set only here: the sequence does not change during a run.
    sliderController->SetMinValue(1);
    sliderController->SetMaxValue(static_cast<float>(dataManager->NumOfLevels()));
    eventManager->erasingEvents.OnLevelLoaded.Attach(*this, &DebugController::SetStartSliderState);
    eventManager->OnDebugHideRequest.Attach(*this, &DebugController::Hide);
    eventManager->OnDebugShowRequest.Attach(*this, &DebugController::Show);
    eventManager->OnDebugShowRequest.Attach(*this, &DebugController::HideBanner);
    SetStartSliderState();
    GetObject().SetActive(false);
}

void DebugController::OnEnabled() { SetStartSliderState(); }

void DebugController::SetStartSliderState() {
    levelNum = dataManager->LevelNum();
    // The label goes before the slider so that a clamped value can still correct it. With 50
    // levels and level 53, the label first shows 53, then the slider reports 50 and both end at
    // 50.
    ChangeLevelNumUi(static_cast<float>(levelNum));
    // Past the slider's end (a second lap) the clamped value comes back
    // through DragMoved and corrects the number shown.
    sliderController->SetValue(static_cast<float>(levelNum));
}

void DebugController::ChangeLevelNumUi(float num) {
    // The slider works in floats; the cast drops the fraction, so 7.9 gives level 7.
    levelNum = static_cast<int>(num);
    levelNumInSlider->SetText(fmt::format("{}", levelNum));
}

void DebugController::SetLevel() {
    // Next can step one past the end: from 50 of 50 it asks for 51, which must not become an
    // index. Numbers start at 1 and indexes at 0, so 50 is stored as 49.
    if (levelNum > dataManager->NumOfLevels()) levelNum = dataManager->NumOfLevels();
    dataManager->SetLap(0);
    dataManager->SetLevelIndex(levelNum - 1);
    // Comes last, so handlers of the finished stage find the new lap and index in place.
    eventManager->erasingEvents.FinishStage();
}

void DebugController::OnNextButtonClicked() {
    ChangeLevelNumUi(static_cast<float>(levelNum + 1));
    sliderController->SetValue(static_cast<float>(levelNum));
    SetLevel();
}

void DebugController::OnPrevButtonClicked() {
    // Level 1 is the lowest; stepping below it would store index -1.
    if (levelNum < 2) return;
    ChangeLevelNumUi(static_cast<float>(levelNum - 1));
    sliderController->SetValue(static_cast<float>(levelNum));
    SetLevel();
}

void DebugController::OnChangeEraserIconClicked() { eventManager->ChangeEraserIcon.Raise(); }

void DebugController::Show() { GetObject().SetActive(true); }

void DebugController::Hide() { GetObject().SetActive(false); }

void DebugController::HideBanner() {
    if (banner) banner->HideBanner();
}

}  // namespace rubout
