// The SDK settings file and its overlay from the data folder (split at
// "\n----\n"): any pair loads, and every time read is a number of seconds
// inside its documented range.
#include <cmath>

#include "FuzzFolder.h"
#include "platform/sdk/OrvexSettings.h"

namespace {

const rubout_fuzz::FuzzFolder g_folder("sdk");

bool InRange(float seconds) {
    return std::isfinite(seconds) && seconds >= 0 && seconds <= platform::RewardedSettings::MaxSeconds;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [shipped, overlay] = rubout_fuzz::SplitInTwo(rubout_fuzz::AsText(data, size));
    const auto shippedFile = g_folder.Write("orvex.json", shipped);
    const auto overlayFile = g_folder.Write("overlay.json", overlay);
    const platform::OrvexSettings settings = platform::OrvexSettings::Load(shippedFile, overlayFile);
    const platform::RewardedSettings& rewarded = settings.rewarded;
    if (!InRange(rewarded.readySeconds) || !InRange(rewarded.retrySeconds) || !InRange(rewarded.durationSeconds))
        rubout_fuzz::Broken("a rewarded time outside its range");
    return 0;
}
