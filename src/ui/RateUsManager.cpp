/*
 * Runs a small state machine on two level events: Check waits for the right level number, then
 * attaches Show, which makes the request and detaches both handlers. The event manager and the
 * data must be set before Init.
 */
#include "ui/RateUsManager.h"

#include "platform/base/Log.h"
#include "platform/content/Instantiate.h"

namespace rubout {

void RateUsManager::Init() { m_events->erasingEvents.OnLevelFinished.Attach(*this, &RateUsManager::Check); }

void RateUsManager::Check() {
    const int levelNum = m_data->LevelNum();
    if (levelNum == m_rateUsLevel) {
        // Attached only now, so wins before this point never reach Show.
        m_events->erasingEvents.OnLevelWon.Attach(*this, &RateUsManager::Show);
        if (rateUsPrefab) {
            platform::Instantiate(*rateUsPrefab);
            platform::Log::Info("RateUsManager: the rate-us pop-up waits, hidden, for the win of level {}",
                                m_rateUsLevel);
        } else {
            platform::Log::Error("RateUsManager: rateUsPrefab is not set; no rate-us pop-up");
        }
    } else if (levelNum > m_rateUsLevel) {
        // Numbers only grow past the target from here, so checking further levels would be
        // pointless.
        m_events->erasingEvents.OnLevelFinished.Detach(*this, &RateUsManager::Check);
    }
}

void RateUsManager::Show() {
    m_orvexController->ShowRateUsPopup();
    Unsubscribe();
}

void RateUsManager::Unsubscribe() {
    m_events->erasingEvents.OnLevelFinished.Detach(*this, &RateUsManager::Check);
    m_events->erasingEvents.OnLevelWon.Detach(*this, &RateUsManager::Show);
}

}  // namespace rubout
