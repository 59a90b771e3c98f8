// SettingsPanel: the settings menu of the game screen.
//
// A tap on the burger slides the group of switches out below it (60 units
// a frame, down to 200 units per button plus 50 below where it rests) and
// turns the burger from 300 to 180 degrees, 20 a frame; a second tap, or the
// end of a level, slides it back and turns it back. A tap while the group
// slides is dropped. The group is counted once, when the panel is created:
// only buttons active then take room, so a consent button hidden because
// consent rules do not apply (or the SDK has no answer) is not counted, nor
// a debug button left out of the run.
//
// The switches hold no state of their own: each tap negates the stored
// value in DataManager (which announces the change) and shows the value
// read back with the button's on or off sprite. The consent button asks the
// SDK to revoke the player's consent, every time it is tapped. The debug
// button asks for the debug panel, shown and hidden in turn.
//
// Everything attaches when the panel is created, which must come after
// start-up has renewed the event hub's groups.
//
// Depends on: core (EventManager, DataManager), ui (ButtonController), the
// SDK's consent, the engine's rect transforms and per-frame routines.
#pragma once

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "platform/runtime/Component.h"
#include "platform/sdk/ConsentSource.h"
#include "platform/ui/RectTransform.h"
#include "ui/ButtonController.h"

namespace rubout {

class SettingsPanel : public platform::Component {
public:
    static constexpr int ButtonStep = 200;
    static constexpr int GroupMargin = 50;
    static constexpr float SlideSpeed = 60;
    static constexpr float BurgerTurn = 20;
    static constexpr float ClosedAngle = 300;
    static constexpr float OpeningLimit = 181;
    static constexpr float OpenAngle = 180;

    // Set in the scene, in declared order.
    EventManager* m_eventManager = nullptr;
    DataManager* m_dataManager = nullptr;
    platform::Handle<ButtonController> m_settingsButton;
    platform::Handle<ButtonController> m_vibroButton;
    platform::Handle<ButtonController> m_soundButton;
    platform::Handle<ButtonController> m_musicButton;
    platform::Handle<ButtonController> m_gdprButton;
    platform::Handle<ButtonController> m_debugButton;
    platform::Handle<platform::RectTransform> m_buttonGroup;
    // The publisher SDK's consent.
    platform::ConsentSource* consent = nullptr;

    bool Opened() const { return _opened; }
    bool IsAnimating() const { return _isAnimatingNow; }
    int NumObjectsInGroup() const { return _numObjectsInGroup; }

protected:
    void OnCreated() override;

private:
    void ToggleSound();
    void ToggleMusic();
    void ToggleVibro();
    void RevokeGdpr();
    void ToggleDebug();
    void SlideAnim();
    void OnLevelFinished();

    // OPENING is the direction both take, fixed when the tap comes.
    platform::FrameRoutine Slide(bool opening);
    platform::FrameRoutine RotateBurger(bool opening);
    float GroupY() const;
    void MoveGroup(float dy);

    bool _opened = false;
    bool _debugState = false;
    bool _isAnimatingNow = false;
    float _finalZRotSettingsButton = 0;
    int _numObjectsInGroup = 0;
    float _startGroupPos = 0;
    float _openedGroupPos = 0;
};

}  // namespace rubout
