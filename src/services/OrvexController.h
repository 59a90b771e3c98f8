// OrvexController: the game's one road to rewarded videos, and its gate to
// the publisher SDK's rating prompt.
//
// ShowReward keeps the request (one at a time: a new one replaces placement
// and callback) and raises PingStarted. The answer of the connectivity
// check decides: PingFailed raises NoConnectionPopUp; PingResolved starts
// the wait for a video: checks at about 0, 2.5 and 5 s, each reading the
// request as it is then. A ready video is shown through the SDK, followed by
// OnRewardVideoStarted, but only while a stage is in play (GameSegment);
// after three misses, and only while a stage is in play, BadConnectionPopUp.
// The requester's callback is called by the SDK, once, after a shown video
// closed; when nothing is shown it is never called.
//
// A request belongs to its stage: OnLevelWon and OnLevelFinished end it.
// A wait still running then stops at its next check, and a connectivity
// answer that comes later is ignored, so a hint asked for on one stage never
// shows "Video not ready" on the next one, nor plays a video nobody asked
// for there.
//
// Depends on: EventManager (AdEvents, ShowRateUs), DataManager (GameSegment),
// sdk (RewardedSource, RatePromptGate), runtime (asynchronous routines).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/Manager.h"
#include "platform/runtime/Routine.h"
#include "platform/sdk/RatePromptGate.h"
#include "platform/sdk/RewardedSource.h"
#include "ui/RateUsGate.h"

namespace rubout {

class OrvexController : public Manager, public RateUsGate {
public:
    static constexpr float CheckInterval = 2.5f;
    static constexpr int Checks = 3;

    EventManager* m_eventManager = nullptr;
    DataManager* dataManager = nullptr;
    std::string currAdPlace;
    std::function<void(bool)> currCallback;

    // The publisher SDK, set by the composition root.
    platform::RewardedSource* rewarded = nullptr;
    platform::RatePromptGate* ratePrompt = nullptr;

    void Init() override;

    bool IsRewardedAvailable(const std::string& placement);
    void ShowReward(std::string placement, std::function<void(bool)> callback);
    void ShowRateUsPopup() override;

private:
    void EndRequest();
    void ShowNoConnectionPopUp();
    void ShowBadConnectionPopUp();
    void WaitBeforeBadConnectionPopUp();
    platform::AsyncRoutine WaitForVideo(std::uint64_t stage);
    void Show();

    bool pending_ = false;
    // Counts the stage ends; a wait belongs to the stage it started in.
    std::uint64_t stageEnds_ = 0;
};

}  // namespace rubout
