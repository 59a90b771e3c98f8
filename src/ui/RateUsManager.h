// RateUsManager: decides when the game asks for a rating: once, after the
// win of the rate-us level (level 3).
//
// At the end of every level it looks at the number of the level about to be
// played (the win has already advanced it). Leaving level 2 for level 3, it
// makes the pop-up from its template, hidden and letting the pointer
// through, and waits for the next win; that win asks the ad controller to
// show the pop-up, which it does only if the publisher SDK's gate agrees,
// and ends the flow. A run that is past level 3 at the end of its first
// level ends the flow at once: a player who starts at level 4 is never asked.
//
// Depends on: core (EventManager, DataManager, Manager), RateUsGate (the ad
// controller), the content's templates.
#pragma once

#include <memory>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/Manager.h"
#include "platform/content/PrefabAsset.h"
#include "ui/RateUsGate.h"

namespace rubout {

class RateUsManager : public Manager {
public:
    // Set by the composition root, as an editor would.
    EventManager* m_events = nullptr;
    DataManager* m_data = nullptr;
    RateUsGate* m_orvexController = nullptr;
    // Its root carries a RateUsPopup.
    std::shared_ptr<const platform::PrefabAsset> rateUsPrefab;

    int RateUsLevel() const { return m_rateUsLevel; }

    void Init() override;

private:
    void Check();
    void Show();
    void Unsubscribe();

    int m_rateUsLevel = 3;
};

}  // namespace rubout
