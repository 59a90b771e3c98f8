// RewardedSource: what game code asks of the publisher SDK's rewarded videos.
//
// IsRewardedAvailable: is a video ready for PLACEMENT now. ShowRewarded: put
// the ready video on screen; ON_CLOSED is called once, on the main thread,
// after it closed, true only when it was watched to the end, and never when
// nothing could be shown. OrvexSdk is the real one; game tests use fakes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class RewardedSource {
public:
    virtual ~RewardedSource() = default;
    virtual bool IsRewardedAvailable(std::string_view placement) = 0;
    virtual void ShowRewarded(const std::string& placement, std::function<void(bool rewarded)> onClosed) = 0;
};

}  // namespace platform
