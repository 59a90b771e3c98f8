// OrvexConfig: the record the game hands to the publisher SDK's start-up,
// with the defaults its constructor sets. Our SDK stand-in reads only appKey;
// the rest is kept so the start-up reads as the SDK expects it.
#pragma once

#include <functional>
#include <string>

namespace rubout {

// The language the SDK's own texts use when the system's is overridden.
enum class OrvexLanguage { English, Russian, German, French, Spanish, Italian, Portuguese, Japanese, Chinese, Korean };

struct OrvexConfig {
    std::string appKey;
    std::string bannerAdUnitId;
    std::string rewardedAdUnitId;
    bool attributionConfigUpdate = false;
    std::function<void()> remoteConfigUpdated;
    std::function<void(const std::string&)> notificationTokenReceived;
    OrvexLanguage overrideSystemLanguage = OrvexLanguage::English;
    int overrideAnalyticSegment = -1;
    bool disableAutoBanner = false;
    bool disableAutoBannerTimeouts = false;
    bool customNotificationRequest = false;
    bool useCustomGdprConsentPopup = false;
};

}  // namespace rubout
