// ZunPromoPrefab: the cross-promotion pop-up, made by UiManager as the last
// level of the sequence loads.
//
// Before its first frame it listens for the level's win and end and for its
// two buttons, and gets its video ready (started and paused at once, so the
// first frame is decoded while the level is played). It waits invisible and
// letting the pointer through. On the win it takes the pointer at once,
// fades in half a second later with the video playing and its close button
// hidden, and offers the close button three seconds after that. The play
// button opens the promoted game's store page and removes the pop-up in the
// same frame; the close button fades it out first. A level that ends
// without a win (a debug jump) removes the waiting pop-up. Once shown, the
// pop-up stays until one of its buttons is pressed, also across the start
// of the next level.
//
// The store address comes from the build settings (PromotedGame); when they
// hold no valid one the play button opens nothing, says so in the log, and
// still takes the pop-up away.
//
// Depends on: BasePopUp, ButtonController, core (EventManager), the
// application (opening addresses), the engine's video player.
#pragma once

#include <string>

#include "core/EventManager.h"
#include "platform/system/Application.h"
#include "platform/video/VideoPlayer.h"
#include "ui/BasePopUp.h"
#include "ui/ButtonController.h"

namespace rubout {

class ZunPromoPrefab : public BasePopUp {
public:
    static constexpr float ShowDelay = 0.5f;
    static constexpr float CloseButtonDelay = 3;

    // Set in the template, in declared order.
    EventManager* _eventManager = nullptr;
    platform::Handle<platform::VideoPlayer> videoPlayer;
    platform::Handle<ButtonController> m_playButton;
    platform::Handle<ButtonController> m_closeButton;
    // The promoted game's store page; empty when the build settings hold none.
    std::string _googlePlayPath;
    platform::Application* application = nullptr;

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    void Show();
    platform::AsyncRoutine Showing();
    void Hide();
    void GoToStore();
    void DestroyObj();
    void Unsubscribe();
};

}  // namespace rubout
