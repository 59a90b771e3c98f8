/*
 * Shows one star as full or empty and passes its button's click on; enabling finds the parts that
 * the other methods use.
 */
#include "ui/StarItem.h"

#include "platform/runtime/SceneObject.h"

namespace rubout {

void StarItem::SetActive(bool value) {
    active = value;
    // Before the first enable there is no image yet, so only the flag changes.
    if (platform::Image* shown = image.Get()) shown->SetSprite(value ? m_fullSprite : m_emptySprite);
}

void StarItem::OnEnabled() {
    image = GetObject().GetComponent<platform::Image>();
    button = GetObject().GetComponent<platform::Button>();
    if (button) button->OnClick.Attach(*this, &StarItem::OnClicked);
    SetActive(m_defaultState);
}

void StarItem::OnDisabled() {
    if (platform::Button* bound = button.Get()) bound->OnClick.Detach(*this, &StarItem::OnClicked);
}

void StarItem::OnClicked() { Clicked.Raise(); }

}  // namespace rubout
