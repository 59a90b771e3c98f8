/*
 * Ties one engine button to the game's click signals and fades its picture through a frame
 * routine. Creation attaches Click and looks up the object's own image, which the fades, the
 * instant switch and the raycast switch then share. Show and Hide differ only in the flag they
 * hand to TransitionAnim. Colour changes pass through SetImageColor, so the caption's alpha
 * follows on each step.
 */
#include "ui/ButtonController.h"

#include "platform/runtime/SceneObject.h"
#include "platform/ui/TextLabel.h"

namespace rubout {
namespace {

constexpr float kFadeStep = 0.1f;
constexpr float kPressedScale = 0.95f;
constexpr platform::Color kOpaqueWhite{1, 1, 1, 1};
constexpr platform::Color kTransparentWhite{1, 1, 1, 0};

}  // namespace

void ButtonController::OnCreated() {
    if (m_button) m_button->OnClick.Attach(*this, &ButtonController::Click);
    _image = GetObject().GetComponent<platform::Image>();
}

// Needs m_button to be set, as SetVisible and SetPressScale do; SetOnOffSprite and SetInteractable
// do nothing without it.
bool ButtonController::Visible() const {
    return m_button->IsEnabled() && m_button->GetObject().ActiveInHierarchy();
}

void ButtonController::SetVisible(bool visible) { m_button->GetObject().SetActive(visible); }

void ButtonController::SetOnOffSprite(bool state) {
    if (!m_button) return;
    // The target graphic may be missing or not an image; the cast then gives null and nothing is
    // swapped.
    if (auto* target = dynamic_cast<platform::Image*>(m_button->targetGraphic.Get()))
        target->SetSprite(state ? onStateSprite : offStateSprite);
}

void ButtonController::Show() { StartRoutine(TransitionAnim(true), "ButtonController show"); }

void ButtonController::Hide() { StartRoutine(TransitionAnim(false), "ButtonController hide"); }

void ButtonController::SetStateWithNoAnim(bool enabled) {
    if (platform::Image* image = _image.Get()) {
        SetImageColor(enabled ? kOpaqueWhite : kTransparentWhite);
        image->SetRaycastTarget(enabled);
    }
}

void ButtonController::SetRaycastTarget(bool enabled) {
    if (platform::Image* image = _image.Get()) image->SetRaycastTarget(enabled);
}

void ButtonController::SetInteractable(bool enabled) {
    if (m_button) m_button->SetInteractable(enabled);
}

void ButtonController::OnPointerDown(const platform::PointerEventData&) { SetPressScale(kPressedScale); }

void ButtonController::OnPointerUp(const platform::PointerEventData&) { SetPressScale(1); }

void ButtonController::SetPressScale(float scale) {
    if (platform::Graphic* target = m_button->targetGraphic.Get())
        target->GetTransform().SetLocalScale({scale, scale, scale});
}

void ButtonController::Click() {
    OnClicked.Raise();
    if (m_eventManager) m_eventManager->OnUiClickedSound.Raise();
}

// Replaces the image's whole colour, but gives each label only the alpha, so captions keep their
// own tint.
void ButtonController::SetImageColor(platform::Color color) {
    _image->SetColor(color);
    // The button's caption is a label below it; it fades with the image.
    for (platform::TextLabel* label : GetObject().GetComponentsInChildren<platform::TextLabel>(true)) {
        platform::Color tint = label->GetColor();
        tint.a = color.a;
        label->SetColor(tint);
    }
}

platform::FrameRoutine ButtonController::TransitionAnim(bool show) {
    // Not hit-testable from the calling frame on, before the fade shows it.
    if (!show) _image->SetRaycastTarget(false);
    for (;;) {
        platform::Color color = _image->GetColor();
        // The fade starts from the current alpha: a show from 0.75 steps to 0.85, 0.95 and 1.05,
        // then is set to 1. An image already at its end value skips the loop.
        if (show ? color.a >= 1 : color.a <= 0) break;
        color.a += show ? kFadeStep : -kFadeStep;
        SetImageColor(color);
        co_await platform::NextFrame{};
    }
    // The steps overshoot 1 (or 0) by a hair in float; the end state is exact.
    SetImageColor(show ? kOpaqueWhite : kTransparentWhite);
    if (show) _image->SetRaycastTarget(true);
    co_await platform::NextFrame{};
}

}  // namespace rubout
