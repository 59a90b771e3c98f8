// RateUsGate: what the rate-us flow asks of the ad controller: show the
// rate-us pop-up if the publisher SDK's gate agrees. OrvexController
// (services) is the real one; the interface keeps ui/ below services/.
#pragma once

namespace rubout {

class RateUsGate {
public:
    virtual ~RateUsGate() = default;
    virtual void ShowRateUsPopup() = 0;
};

}  // namespace rubout
