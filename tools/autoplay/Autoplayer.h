// Autoplayer: the built-in player of --autoplay. It plays through the real
// input path: each frame it hands the engine pointer events, exactly as a
// finger would make them, and the game cannot tell it from a person.
//
// It reads the current stage's description (LevelData) to know what to rub:
// while strokes are accepted it picks the first object still shown, plans a
// single stroke over it that keeps clear of blocking zones (StrokePlanner),
// and drags the finger one world unit below the eraser, since the eraser
// sits that far above the finger. After a win it taps the next button once
// it is offered, and first taps away a pop-up that stands in its way (the
// rate-us pop-up) with that pop-up's close button once it is shown. After
// LEVELS wins (0: never) it ends the run.
//
// Depends on: core (DataManager, EventManager, LevelData), erasing
// (ErasingPointer: the brush size), ui (ButtonController: the next button),
// the engine's InputSource, graphics (the main camera).
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "platform/engine/InputSource.h"

namespace rubout::autoplay {

class Autoplayer : public platform::InputSource {
public:
    // QUIT ends the run; NEXT_BUTTON names the scene object of the button to
    // tap after a win, CLOSE_BUTTON that of a pop-up's close button.
    Autoplayer(DataManager& data, EventManager& events, int levels, std::function<void()> quit,
               std::string nextButton, std::string closeButton);
    ~Autoplayer() override;
    Autoplayer(const Autoplayer&) = delete;
    Autoplayer& operator=(const Autoplayer&) = delete;

    std::vector<platform::PointerEvent> NextEvents() override;

    int LevelsWon() const { return wins_; }

private:
    void OnGameLoaded();
    void OnLevelWon();
    // Plans what the next frames do, when nothing is planned.
    void Plan();
    bool PlanStroke();
    bool PlanNextButtonTap();
    bool PlanCloseButtonTap();
    void QueueTap(const platform::SceneObject& object);
    void Queue(platform::PointerEvent::Kind kind, platform::Vec2 screen);
    void Rest(int frames);

    DataManager& data_;
    EventManager& events_;
    int levels_;
    std::function<void()> quit_;
    std::string nextButton_;
    std::string closeButton_;
    int wins_ = 0;
    int framesToQuit_ = -1;
    // One entry a frame: the events of that frame (often none).
    std::deque<std::vector<platform::PointerEvent>> frames_;
};

}  // namespace rubout::autoplay
