// AnalyticsManager: reports each level's start, completion and first hint to
// the publisher SDK's analytics.
//
// Per level: OnLevelStarted captures the level number and the start time and
// sends level-started; the first rewarded video of the level sends
// level-failed with the whole seconds played so far (later videos send
// nothing more); OnLevelWon sends level-completed with the whole seconds
// since the start, less the length of the level's last video only. The
// captured number names the level just won, although the level manager has
// already counted LevelNum on. Time is the unscaled clock, so a --fixed-step
// run gives the same durations every time.
//
// Depends on: EventManager (ErasingEvents, AdEvents), DataManager (LevelNum),
// sdk/LevelAnalytics, runtime (the clock).
#pragma once

#include <functional>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/Manager.h"
#include "platform/sdk/LevelAnalytics.h"

namespace rubout {

class AnalyticsManager : public Manager {
public:
    EventManager* m_eventManager = nullptr;
    DataManager* m_dataManager = nullptr;
    // The SDK's level tracking, set by the composition root.
    platform::LevelAnalytics* analytics = nullptr;
    // Seconds of the unscaled clock; the runtime's unless a test sets it.
    std::function<float()> clock;

    float levelStartTime = 0;
    float videoStartTime = 0;
    float videoDuration = 0;
    int levelDuration = 0;
    int level = 0;
    bool hintsInvoked = false;

    void Init() override;

private:
    float Now() const;
    void ResetData();
    void LevelStarted();
    void LevelFinished();
    void FailedLevel();
    void OnVideoStarted();
    void OnVideoCompleted();
};

}  // namespace rubout
