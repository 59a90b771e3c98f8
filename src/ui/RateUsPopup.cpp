/*
 * Runs the rating pop-up from its hidden start to its destruction. OnStart connects the events;
 * Show then starts a timed sequence that reveals the pop-up and later its close button. The star
 * row holds the rating, which Submit reads when the rate button is clicked. Both buttons end in
 * Hide.
 */
#include "ui/RateUsPopup.h"

#include "platform/base/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneObject.h"
#include "ui/GooglePlayLink.h"

namespace rubout {

std::optional<std::string> RateUsPopup::GooglePlayLink() const {
    return GooglePlayLink::For(application->Identifier());
}

void RateUsPopup::OnStart() {
    _eventManager->ShowRateUs.Attach(*this, &RateUsPopup::Show);
    m_stars->Rated.Attach(*this, &RateUsPopup::OnRated);
    m_rateButton->OnClicked.Attach(*this, &RateUsPopup::Submit);
    m_closeButton->OnClicked.Attach(*this, &RateUsPopup::Hide);
    headerText->SetText(localizedTexts->GetLocalizedText(headerId));
    rateUsText->SetText(localizedTexts->GetLocalizedText(rateUsId));
}

void RateUsPopup::Show() {
    platform::Log::Info("RateUsPopup: shown");
    StartAsync(Showing(), "RateUsPopup show");
}

platform::AsyncRoutine RateUsPopup::Showing() {
    // Invisible still, but from now on the pop-up takes the pointer.
    _canvasGroup->SetInteractable(true);
    // Set before the delay, so taps during the wait do not reach what lies beneath.
    _canvasGroup->SetBlocksRaycasts(true);
    co_await platform::WaitSeconds{ShowDelay};
    // The fade is started, not awaited, so the close button's delay runs from the start of the
    // fade: 1 + 3 = 4 seconds after Show.
    StartRoutine(PopUpAnimCoroutine(true, {}), "RateUsPopup fade in");
    m_closeButton->SetStateWithNoAnim(false);
    co_await platform::WaitSeconds{CloseButtonDelay};
    // The pop-up may have been rated and closed during the wait, so the handle is tested again.
    if (m_closeButton) m_closeButton->Show();
}

void RateUsPopup::OnRated() {
    m_rateButton->SetOnOffSprite(true);
    m_rateButton->SetRaycastTarget(true);
}

// Ratings are whole stars in effect here: 3 fails, 4 and 5 pass.
bool RateUsPopup::CanReview() const { return m_stars->Rating() > 3; }

void RateUsPopup::Review() {
    const std::optional<std::string> link = GooglePlayLink();
    if (!link) {
        platform::Log::Error("RateUsPopup: the application identifier is not a valid application id; no store "
                             "listing opened");
        return;
    }
    application->OpenURL(*link);
}

void RateUsPopup::Submit() {
    // A rating of 3 only closes the pop-up; 4 opens the listing first. Hide follows even when
    // Review found no valid link.
    if (m_stars->Rating() > 0 && CanReview()) Review();
    Hide();
}

void RateUsPopup::Hide() {
    // The destruction is handed to the fade as a callback, because destroying the object here
    // would cut the animation off.
    StartRoutine(PopUpAnimCoroutine(false, [this] { platform::Runtime::Get().Scenes().Destroy(GetObject()); }),
                 "RateUsPopup fade out");
}

}  // namespace rubout
