// AdEvents: connectivity and the rewarded advert, one group of the event hub.
//
// The hint's road: PingStarted -> PingResolved or PingFailed -> the video
// (OnRewardVideoStarted, OnRewardedReturnedTrue/False) or one of the two
// connection pop-ups.
#pragma once

#include "platform/runtime/Notification.h"

namespace rubout {

struct AdEvents {
    AdEvents() = default;
    AdEvents(const AdEvents&) = delete;
    AdEvents& operator=(const AdEvents&) = delete;
    AdEvents(AdEvents&&) = default;
    AdEvents& operator=(AdEvents&&) = default;

    platform::Notification PingResolved;
    platform::Notification PingFailed;
    platform::Notification PingStarted;
    platform::Notification OnRewardVideoStarted;
    platform::Notification OnRewardedReturnedTrue;
    platform::Notification OnRewardedReturnedFalse;
    platform::Notification BadConnectionPopUp;
    platform::Notification NoConnectionPopUp;
};

}  // namespace rubout
