/*
 * Connects the settings buttons to the stored options and slides the button group open and shut.
 * OnCreated measures the closed and opened positions once, and the slide later works between them.
 * SlideAnim starts two routines side by side, one moving the group and one turning the burger,
 * both told the same direction. _isAnimatingNow blocks a new slide while the group moves, and
 * _opened records the last slide that finished.
 */
#include "ui/SettingsPanel.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Transform.h"

namespace rubout {
namespace {

// The burger's angle as an Euler angle in [0, 360), whatever the scene
// wrote (-60 and 300 are one angle).
float ReadAngle(const platform::Transform& transform) {
    // fmod keeps the sign of its input: -60 stays -60 and becomes 300 below, while 420 becomes 60.
    const float angle = std::fmod(transform.LocalEulerZ(), 360.0f);
    return angle < 0 ? angle + 360.0f : angle;
}

}  // namespace

void SettingsPanel::OnCreated() {
    // Pairs each button with its handler; a button that is not set is skipped by the loop.
    const std::pair<platform::Handle<ButtonController>*, void (SettingsPanel::*)()> clicks[] = {
        {&m_soundButton, &SettingsPanel::ToggleSound}, {&m_musicButton, &SettingsPanel::ToggleMusic},
        {&m_vibroButton, &SettingsPanel::ToggleVibro}, {&m_debugButton, &SettingsPanel::ToggleDebug},
        {&m_gdprButton, &SettingsPanel::RevokeGdpr},   {&m_settingsButton, &SettingsPanel::SlideAnim},
    };
    for (const auto& [button, operation] : clicks)
        if (ButtonController* controller = button->Get()) controller->OnClicked.Attach(*this, operation);
    m_eventManager->erasingEvents.OnLevelFinished.Attach(*this, &SettingsPanel::OnLevelFinished);

    m_soundButton->SetOnOffSprite(m_dataManager->IsSoundOn());
    m_vibroButton->SetOnOffSprite(m_dataManager->IsVibroOn());
    m_musicButton->SetOnOffSprite(m_dataManager->IsMusicOn());
    // Asked only here: whether the rules apply does not change during a run.
    if (m_gdprButton) m_gdprButton->SetVisible(consent && consent->ConsentRulesApply() == true);

    _numObjectsInGroup = static_cast<int>(m_buttonGroup->GetObject().GetComponentsInChildren<ButtonController>().size());
    // The group must stand in its closed place at this moment, because this reading is what
    // closing returns to.
    _startGroupPos = GroupY();
    // Opening moves the group towards smaller y, by one ButtonStep for each button counted plus
    // the margin, so adding a button to the group lengthens the slide by itself.
    _openedGroupPos = _startGroupPos - static_cast<float>(ButtonStep * _numObjectsInGroup) - GroupMargin;
}

void SettingsPanel::ToggleSound() {
    m_dataManager->SetSoundOn(!m_dataManager->IsSoundOn());
    // Read back from the data manager, so the sprite shows the stored value and not the requested
    // one.
    m_soundButton->SetOnOffSprite(m_dataManager->IsSoundOn());
}

void SettingsPanel::ToggleMusic() {
    m_dataManager->SetMusicOn(!m_dataManager->IsMusicOn());
    m_musicButton->SetOnOffSprite(m_dataManager->IsMusicOn());
}

void SettingsPanel::ToggleVibro() {
    m_dataManager->SetVibroOn(!m_dataManager->IsVibroOn());
    m_vibroButton->SetOnOffSprite(m_dataManager->IsVibroOn());
}

void SettingsPanel::RevokeGdpr() {
    if (consent) {
        consent->RevokeConsent();
    } else {
        platform::Log::Error("SettingsPanel: no consent source is set; nothing revoked");
    }
}

void SettingsPanel::ToggleDebug() {
    if (_debugState) {
        m_eventManager->OnDebugHideRequest.Raise();
    } else {
        m_eventManager->OnDebugShowRequest.Raise();
    }
    // The panel keeps its own idea of whether the debug view is shown; it flips with each request
    // and starts from its initial value.
    _debugState = !_debugState;
}

void SettingsPanel::SlideAnim() {
    if (_isAnimatingNow) return;
    // Worked out before either routine starts, because Slide flips _opened when it ends and the
    // burger must still turn the same way.
    const bool opening = !_opened;
    StartRoutine(Slide(opening), "SettingsPanel slide");
    StartRoutine(RotateBurger(opening), "SettingsPanel burger");
}

void SettingsPanel::OnLevelFinished() {
    // SlideAnim toggles, so calling it on a closed panel would open it.
    if (_opened) SlideAnim();
}

platform::FrameRoutine SettingsPanel::Slide(bool opening) {
    _isAnimatingNow = true;
    if (opening) {
        // Stops within 1 unit of the target instead of testing for equality, which float steps
        // could miss. With a target of -300 the loop ends once y is -299 or less; nothing snaps
        // the group afterwards, so it rests where the last step left it.
        while (GroupY() > _openedGroupPos + 1) {
            MoveGroup(-SlideSpeed);
            co_await platform::NextFrame{};
        }
    } else {
        while (GroupY() < _startGroupPos - 1) {
            MoveGroup(SlideSpeed);
            co_await platform::NextFrame{};
        }
    }
    _isAnimatingNow = false;
    // Flipped only after the movement, so until then _opened still gives the state the slide began
    // from.
    _opened = !_opened;
    co_await platform::NextFrame{};
}

platform::FrameRoutine SettingsPanel::RotateBurger(bool opening) {
    platform::Transform& burger = m_settingsButton->GetTransform();
    if (!opening) {
        _finalZRotSettingsButton = ClosedAngle;
        // Closing lets the angle grow. ReadAngle wraps at 360, so the loop ends only if a step
        // lands at or above ClosedAngle while still below 360; keep this in mind when changing
        // ClosedAngle or BurgerTurn.
        while (ReadAngle(burger) < _finalZRotSettingsButton) {
            burger.SetLocalEulerZ(ReadAngle(burger) + BurgerTurn);
            co_await platform::NextFrame{};
        }
        // The last step may overshoot, so the angle is set exactly.
        burger.SetLocalEulerZ(ClosedAngle);
    } else {
        _finalZRotSettingsButton = OpeningLimit;
        // Opening lets the angle fall, and here the wrap is at 0: a step below it would read as
        // nearly 360 and the turn would go on.
        while (ReadAngle(burger) > _finalZRotSettingsButton) {
            burger.SetLocalEulerZ(ReadAngle(burger) - BurgerTurn);
            co_await platform::NextFrame{};
        }
        // Not the limit: the burger comes to rest upside down exactly.
        burger.SetLocalEulerZ(OpenAngle);
    }
    co_await platform::NextFrame{};
}

float SettingsPanel::GroupY() const { return m_buttonGroup->AnchoredPosition().y; }

// Moves the group by a signed distance, negative to open and positive to close, and leaves x as it
// is.
void SettingsPanel::MoveGroup(float dy) {
    const platform::Vec2 at = m_buttonGroup->AnchoredPosition();
    m_buttonGroup->SetAnchoredPosition({at.x, at.y + dy});
}

}  // namespace rubout
