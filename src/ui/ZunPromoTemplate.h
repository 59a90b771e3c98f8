// ZunPromoTemplate: hands UiManager the cross-promotion pop-up's template.
//
// The scene "Game" names the template on this component, so it loads with
// the scene and is there for the very first LoadLevel (a player may start
// at the last level). It is handed over when the object is created, before
// the Loader's first frame runs the start-up.
//   {"type": "ZunPromoTemplate", "uiManager": "UiManager", "zunPromoPopUp": "prefabs/ZunPromoPopUp.json"}
//
// Depends on: UiManager, the content's templates.
#pragma once

#include <memory>

#include "platform/content/PrefabAsset.h"
#include "platform/runtime/Component.h"
#include "ui/UiManager.h"

namespace rubout {

class ZunPromoTemplate : public platform::Component {
public:
    UiManager* uiManager = nullptr;
    std::shared_ptr<const platform::PrefabAsset> zunPromoPopUp;

protected:
    void OnCreated() override { uiManager->zunPromoPopUp = zunPromoPopUp; }
};

}  // namespace rubout
