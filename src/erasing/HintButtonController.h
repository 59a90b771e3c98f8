// HintButtonController: the hint button's loading state.
//
// A click on the hint button puts it into its loading look (off sprite, not
// interactable, loading indicator on) while the hint's advert is fetched;
// the first outcome puts it back (on sprite, interactable, indicator off):
// a connection pop-up, a granted or refused advert, or a win. Without an
// outcome it stays loading until the stage is won.
//
// It attaches before its first frame, which always comes after start-up
// has replaced the event hub's groups; anything attached to the old groups
// would never hear a raise.
//
// Depends on: core (EventManager), ui (ButtonController).
#pragma once

#include "core/EventManager.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/SceneObject.h"
#include "ui/ButtonController.h"

namespace rubout {

class HintButtonController : public platform::Component {
public:
    // Set in the scene; the indicator may be absent.
    EventManager* eventManager = nullptr;
    platform::Handle<ButtonController> hintButton;
    platform::Handle<platform::SceneObject> loadingIndicator;

protected:
    void OnStart() override;

private:
    void ShowLoadingState();
    void RevertDefaultState();
    void SetLoading(bool loading);
};

}  // namespace rubout
