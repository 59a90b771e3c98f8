/*
 * Checks at each level load whether to create the promotion pop-up, comparing the current level
 * with the count taken in Init.
 */
#include "ui/UiManager.h"

#include "platform/base/Log.h"
#include "platform/content/Instantiate.h"

namespace rubout {

void UiManager::Init() {
    _totalLevels = dataManager->NumOfLevels();
    eventManager->erasingEvents.LoadLevel.Attach(*this, &UiManager::CheckForPopUp);
}

void UiManager::CheckForPopUp() { CheckZunOne(); }

void UiManager::CheckZunOne() {
    // The index starts at 0: with 30 levels only index 29 passes. A missing template is reported
    // only after this test.
    if (_totalLevels != dataManager->LevelIndex() + 1 || !configManager->IsZunPromoEnabled()) return;
    if (!zunPromoPopUp) {
        platform::Log::Error("UiManager: zunPromoPopUp is not set; no cross-promotion pop-up");
        return;
    }
    platform::Instantiate(*zunPromoPopUp);
    platform::Log::Info("UiManager: the cross-promotion pop-up waits for the win of the last level");
}

}  // namespace rubout
