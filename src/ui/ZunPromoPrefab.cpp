/*
 * Runs a pop-up that waits through a level and appears on its win. OnStart ties it to the event
 * hub and its buttons; a win leads through Show to the timed steps in Showing, while a level end
 * during the wait destroys it. Hide and GoToStore are the ways out once it is shown.
 */
#include "ui/ZunPromoPrefab.h"

#include "platform/base/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneObject.h"

namespace rubout {

void ZunPromoPrefab::OnStart() {
    _eventManager->erasingEvents.OnLevelWon.Attach(*this, &ZunPromoPrefab::Show);
    _eventManager->erasingEvents.OnLevelFinished.Attach(*this, &ZunPromoPrefab::DestroyObj);
    m_playButton->OnClicked.Attach(*this, &ZunPromoPrefab::GoToStore);
    m_closeButton->OnClicked.Attach(*this, &ZunPromoPrefab::Hide);
    videoPlayer->Play();
    videoPlayer->Pause();
}

// Destroyed by a scene change or the end of the run while still waiting:
// the hub must not call a pop-up that is gone.
void ZunPromoPrefab::OnDestroyed() { Unsubscribe(); }

void ZunPromoPrefab::Show() {
    platform::Log::Info("ZunPromoPrefab: shown");
    StartAsync(Showing(), "ZunPromoPrefab show");
}

platform::AsyncRoutine ZunPromoPrefab::Showing() {
    // Detaching comes first: otherwise the level's end would destroy the pop-up being shown, and a
    // later win would start this sequence again.
    Unsubscribe();
    // Invisible still, but from now on the pop-up takes the pointer.
    _canvasGroup->SetBlocksRaycasts(true);
    co_await platform::WaitSeconds{ShowDelay};
    videoPlayer->Play();
    StartRoutine(PopUpAnimCoroutine(true, {}), "ZunPromoPrefab fade in");
    m_closeButton->SetStateWithNoAnim(false);
    co_await platform::WaitSeconds{CloseButtonDelay};
    // The play button can remove the pop-up during the wait above, hence the test.
    if (m_closeButton) m_closeButton->Show();
}

void ZunPromoPrefab::GoToStore() {
    if (_googlePlayPath.empty()) {
        platform::Log::Error("ZunPromoPrefab: the build settings hold no valid store address; nothing opened");
    } else {
        application->OpenURL(_googlePlayPath);
    }
    platform::Runtime::Get().Scenes().Destroy(GetObject());
}

void ZunPromoPrefab::Hide() {
    // Destruction is passed as the fade's callback, so the object outlives its own animation.
    StartRoutine(PopUpAnimCoroutine(false, [this] { platform::Runtime::Get().Scenes().Destroy(GetObject()); }),
                 "ZunPromoPrefab fade out");
}

void ZunPromoPrefab::DestroyObj() {
    Unsubscribe();
    platform::Runtime::Get().Scenes().Destroy(GetObject());
}

// Can run twice for one pop-up, from Showing or DestroyObj and again from OnDestroyed, so
// repeating it must stay harmless.
void ZunPromoPrefab::Unsubscribe() {
    _eventManager->erasingEvents.OnLevelWon.Detach(*this, &ZunPromoPrefab::Show);
    _eventManager->erasingEvents.OnLevelFinished.Detach(*this, &ZunPromoPrefab::DestroyObj);
}

}  // namespace rubout
