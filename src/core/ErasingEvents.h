// ErasingEvents: the notifications of a stage's flow, one group of the event hub.
//
// The cycle they drive: LoadLevel -> OnLevelLoaded -> OnLevelStarted ->
// StartGameSegment -> strokes (OnStrokeBlocked, OnAttemptCanceled, OnStepWon) -> OnLevelWon ->
// next button -> FinishStage (OnLevelFinished, then LoadLevel again).
//
// Not copyable: a handler attached to a copy would never hear the real raise.
#pragma once

#include "platform/runtime/Notification.h"

namespace rubout {

struct ErasingEvents {
    ErasingEvents() = default;
    ErasingEvents(const ErasingEvents&) = delete;
    ErasingEvents& operator=(const ErasingEvents&) = delete;
    ErasingEvents(ErasingEvents&&) = default;
    ErasingEvents& operator=(ErasingEvents&&) = default;

    platform::Notification LoadLevel;
    platform::Notification OnLevelLoaded;
    platform::Notification OnLevelStarted;
    platform::Notification StartGameSegment;
    platform::Notification OnStepWon;
    platform::Notification OnLevelWon;
    platform::Notification OnAttemptCanceled;
    platform::Notification OnLevelFinished;
    platform::Notification OnHintClicked;
    // The moment a stroke becomes blocked (it touched a decoy or a block
    // region): the stroke feedback raises it with its blocked cue, the sound
    // manager answers with its soft "bonk".
    platform::Notification OnStrokeBlocked;

    // The next button's road: the finished stage is torn down before the
    // next one starts loading.
    void FinishStage();
    // Attached to OnGameLoaded so that the first stage loads when start-up ends.
    void StartNextStage();
};

}  // namespace rubout
