// OrvexReward: the placements under which the game asks for rewarded videos.
#pragma once

#include <string_view>

namespace rubout {

struct OrvexReward {
    // The hint's video (ErasingLogic passes it to OrvexController::ShowReward).
    static constexpr std::string_view HINT = "ad_rewarded_hint";
};

}  // namespace rubout
