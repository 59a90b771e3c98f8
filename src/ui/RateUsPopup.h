// RateUsPopup: the pop-up that asks for a rating, made hidden ahead of time
// by RateUsManager.
//
// Before its first frame it listens for ShowRateUs, for the star row's
// rating and for its two buttons, and writes its title and text in the
// device language. Shown, it takes the pointer at once, still invisible,
// fades in a second later with its close button hidden, and offers the
// close button three seconds after that. The first star tapped turns the
// rate button on; rating it with 4 or 5 stars opens the game's store
// listing, any rating and the close button fade the pop-up out and destroy
// it for good. The template starts transparent and letting the pointer
// through, with the rate button off and not hit-testable and the close
// button transparent.
//
// The listing's address is built from the application's identifier only
// when that is a valid application id; otherwise nothing opens and the log
// says why.
//
// Depends on: BasePopUp, ButtonController, StarsBar, GooglePlayLink, core
// (EventManager), the SDK's localized texts, the application (identifier,
// opening addresses), the engine's text labels.
#pragma once

#include <optional>
#include <string>

#include "core/EventManager.h"
#include "platform/sdk/LocalizedTextSource.h"
#include "platform/system/Application.h"
#include "platform/ui/TextLabel.h"
#include "ui/BasePopUp.h"
#include "ui/ButtonController.h"
#include "ui/StarsBar.h"

namespace rubout {

class RateUsPopup : public BasePopUp {
public:
    static constexpr float ShowDelay = 1;
    static constexpr float CloseButtonDelay = 3;

    // Set in the template, in declared order.
    EventManager* _eventManager = nullptr;
    platform::Handle<StarsBar> m_stars;
    platform::Handle<ButtonController> m_rateButton;
    platform::Handle<ButtonController> m_closeButton;
    platform::Handle<platform::TextLabel> headerText;
    std::string headerId;
    platform::Handle<platform::TextLabel> rateUsText;
    std::string rateUsId;
    // The publisher SDK's texts and the application, shared assets.
    const platform::LocalizedTextSource* localizedTexts = nullptr;
    platform::Application* application = nullptr;

    // This game's listing; none when the identifier is not a valid one.
    std::optional<std::string> GooglePlayLink() const;

protected:
    void OnStart() override;

private:
    void Show();
    platform::AsyncRoutine Showing();
    void OnRated();
    bool CanReview() const;
    void Review();
    void Submit();
    void Hide();
};

}  // namespace rubout
