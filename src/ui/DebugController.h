// DebugController: the developer's level-jump panel of the game screen,
// shown and hidden by the settings menu's debug button (--debug runs).
//
// A slider from 1 to the length of the level sequence with the chosen
// number beside it, a previous-level and a next-level button, and a button
// that cycles the eraser's icon. Dragging only moves the number; letting go
// of the slider (moved or not) jumps: lap 0, the position of the number
// shown (clamped to the sequence), and the stage finished the way the next
// button finishes it. The number follows every loaded stage, also while the
// panel is hidden. Showing the panel hides the banner advert.
//
// The panel's object starts active so the set-up runs before its first
// frame; the set-up hides it. The buttons are plain engine buttons: no press
// feedback, no click sound.
//
// Depends on: SliderController, core (EventManager, DataManager), the SDK's
// banner, the engine's buttons and text labels.
#pragma once

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "platform/runtime/Component.h"
#include "platform/sdk/BannerSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "ui/SliderController.h"

namespace rubout {

class DebugController : public platform::Component {
public:
    // Set in the scene, in declared order.
    platform::Handle<SliderController> sliderController;
    DataManager* dataManager = nullptr;
    EventManager* eventManager = nullptr;
    platform::Handle<platform::TextLabel> levelNumInSlider;
    platform::Handle<platform::Button> nextButton;
    platform::Handle<platform::Button> prevButton;
    platform::Handle<platform::Button> changeEraserIconButton;
    // The publisher SDK's banner, a shared asset.
    platform::BannerSource* banner = nullptr;

    int LevelNum() const { return levelNum; }

protected:
    void OnEnabled() override;
    void OnStart() override;

private:
    void SetStartSliderState();
    void OnNextButtonClicked();
    void OnPrevButtonClicked();
    void OnChangeEraserIconClicked();
    void ChangeLevelNumUi(float num);
    void SetLevel();
    void Show();
    void Hide();
    void HideBanner();

    int levelNum = 0;
};

}  // namespace rubout
