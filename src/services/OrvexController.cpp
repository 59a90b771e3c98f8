/*
 * Carries one rewarded-video request across events: ShowReward stores it and raises PingStarted,
 * and the handlers attached in Init pick it up again when the outcome arrives. Two fields keep
 * late answers out: pending_ drops an outcome once the request has ended, and stageEnds_ stops a
 * wait that began before a stage end. EndRequest changes both together.
 */
#include "services/OrvexController.h"

#include "platform/runtime/Runtime.h"

namespace rubout {

void OrvexController::Init() {
    AdEvents& ads = m_eventManager->adEvents;
    ads.PingFailed.Attach(*this, &OrvexController::ShowNoConnectionPopUp);
    ads.PingResolved.Attach(*this, &OrvexController::WaitBeforeBadConnectionPopUp);
    ErasingEvents& erasing = m_eventManager->erasingEvents;
    erasing.OnLevelWon.Attach(*this, &OrvexController::EndRequest);
    erasing.OnLevelFinished.Attach(*this, &OrvexController::EndRequest);
}

void OrvexController::EndRequest() {
    pending_ = false;
    // A count rather than a flag: a wait started at 4 finds 5 and stops, even if a new request has
    // set pending_ again by then. A stage that raises both end events counts twice, which changes
    // nothing, as waits only test for a difference.
    ++stageEnds_;
    currAdPlace.clear();
    currCallback = nullptr;
}

bool OrvexController::IsRewardedAvailable(const std::string& placement) {
    return rewarded->IsRewardedAvailable(placement);
}

void OrvexController::ShowReward(std::string placement, std::function<void(bool)> callback) {
    // The whole request is stored before the raise, so the handlers find it complete whenever the
    // answer comes.
    currAdPlace = std::move(placement);
    currCallback = std::move(callback);
    pending_ = true;
    m_eventManager->adEvents.PingStarted.Raise();
}

void OrvexController::ShowRateUsPopup() {
    if (ratePrompt->ShouldShowRatePrompt(0)) m_eventManager->ShowRateUs.Raise();
}

void OrvexController::ShowNoConnectionPopUp() {
    if (pending_) m_eventManager->adEvents.NoConnectionPopUp.Raise();
}

void OrvexController::ShowBadConnectionPopUp() { m_eventManager->adEvents.BadConnectionPopUp.Raise(); }

void OrvexController::WaitBeforeBadConnectionPopUp() {
    if (!pending_) return;
    // The controller lives for the whole run: the wait has no owner to outlive.
    platform::Runtime::Get().Routines().Start(WaitForVideo(stageEnds_), {},
                                              "OrvexController.WaitBeforeBadConnectionPopUp");
}

platform::AsyncRoutine OrvexController::WaitForVideo(std::uint64_t stage) {
    for (int check = 1; check <= Checks; ++check) {
        if (stage != stageEnds_) co_return;
        if (IsRewardedAvailable(currAdPlace)) {
            Show();
            co_return;
        }
        // The third miss skips the wait, so the pop-up comes about 5 s after the start and not 7.5
        // s.
        if (check < Checks) co_await platform::WaitSeconds{CheckInterval};
    }
    if (dataManager->GameSegment) ShowBadConnectionPopUp();
}

void OrvexController::Show() {
    // The stage may have been won while we waited: then the hint has no use.
    if (!dataManager->GameSegment) return;
    rewarded->ShowRewarded(currAdPlace, currCallback);
    m_eventManager->adEvents.OnRewardVideoStarted.Raise();
}

}  // namespace rubout
