/*
 * Turns level and ad events into analytics calls by timing the gaps between them. Init subscribes
 * the handlers and needs the event manager set beforehand. LevelStarted resets the per-level state
 * that the later handlers measure against.
 */
#include "services/AnalyticsManager.h"

#include "platform/runtime/Runtime.h"

namespace rubout {

void AnalyticsManager::Init() {
    ErasingEvents& erasing = m_eventManager->erasingEvents;
    AdEvents& ads = m_eventManager->adEvents;
    erasing.OnLevelStarted.Attach(*this, &AnalyticsManager::LevelStarted);
    erasing.OnLevelWon.Attach(*this, &AnalyticsManager::LevelFinished);
    // Before OnVideoStarted: the failure counts the time played, not the video.
    ads.OnRewardVideoStarted.Attach(*this, &AnalyticsManager::FailedLevel);
    ads.OnRewardVideoStarted.Attach(*this, &AnalyticsManager::OnVideoStarted);
    ads.OnRewardedReturnedTrue.Attach(*this, &AnalyticsManager::OnVideoCompleted);
    ads.OnRewardedReturnedFalse.Attach(*this, &AnalyticsManager::OnVideoCompleted);
}

float AnalyticsManager::Now() const {
    return clock ? clock() : platform::Runtime::Get().GetClock().UnscaledTime();
}

void AnalyticsManager::ResetData() {
    hintsInvoked = false;
    level = m_dataManager->LevelNum();
    levelStartTime = Now();
    videoStartTime = 0;
    videoDuration = 0;
}

void AnalyticsManager::LevelStarted() {
    // Must come first: it captures the level number that this report and the later ones send.
    ResetData();
    analytics->LevelStarted(level);
}

// A level started at 10 seconds and won at 70.6, with a video of 15 seconds, reports 45.
void AnalyticsManager::LevelFinished() {
    // static_cast truncates towards zero, as whole seconds played should.
    levelDuration = static_cast<int>(Now() - levelStartTime - videoDuration);
    analytics->LevelCompleted(level, levelDuration);
}

void AnalyticsManager::FailedLevel() {
    // Keeps the failure to one report per level, until ResetData clears the flag.
    if (hintsInvoked) return;
    levelDuration = static_cast<int>(Now() - levelStartTime);
    analytics->LevelFailed(level, levelDuration);
    hintsInvoked = true;
}

void AnalyticsManager::OnVideoStarted() { videoStartTime = Now(); }

void AnalyticsManager::OnVideoCompleted() { videoDuration = Now() - videoStartTime; }

}  // namespace rubout
