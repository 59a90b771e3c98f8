// UiManager: puts up the cross-promotion pop-up as the last level of the
// sequence loads, when the remote configuration switches it on.
//
// Init takes the number of levels as it is at start-up and listens for
// LoadLevel after the level manager, so the check sees the level position
// already wrapped: on every pass through the sequence, the load of its last
// position makes a pop-up (with a one-level sequence, every load does). The
// pop-up, made from zunPromoPopUp, looks after itself (ZunPromoPrefab).
//
// Depends on: core (DataManager, EventManager, Manager), levels
// (ConfigManager), the content's templates.
#pragma once

#include <memory>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/Manager.h"
#include "levels/ConfigManager.h"
#include "platform/content/PrefabAsset.h"

namespace rubout {

class UiManager : public Manager {
public:
    // Set by the composition root, as an editor would.
    DataManager* dataManager = nullptr;
    EventManager* eventManager = nullptr;
    const ConfigManager* configManager = nullptr;
    // Its root carries a ZunPromoPrefab.
    std::shared_ptr<const platform::PrefabAsset> zunPromoPopUp;

    void Init() override;

private:
    void CheckForPopUp();
    void CheckZunOne();

    int _totalLevels = 0;
};

}  // namespace rubout
