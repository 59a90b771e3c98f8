// OrvexSdk: our own local stand-in for the publisher SDK.
//
// It offers the SDK's start-up, the remote game configuration, rewarded
// videos and the rating-prompt gate. Initialize returns at once; the work
// (reading --remote-config FILE or the values remembered in the data folder,
// see RemoteConfigStore, decoding the house advert's art, looking up whether
// the rating prompt was offered) runs on a worker thread, and
// IsInitialized turns true on the main thread once it is done. The loading
// screen waits for that before the game starts, so game code always reads
// the final values. Until then the configuration is empty and no video is
// ready.
//
// Level analytics go to DATA_DIR/analytics.jsonl (AnalyticsLog) from
// Initialize on.
//
// The rating gate says yes once per device; the answer is remembered in the
// data folder, written off the main thread.
//
// Consent rules apply or not as the settings file's privacy region says
// (OrvexSettings). A revocation is remembered in DATA_DIR/consent.json,
// written off the main thread, and recorded in the log.
//
// Rewarded videos are house adverts drawn by the SDK itself (HouseAdvert)
// on a canvas above the game, in the persistent scene so a scene change
// does not cut one short. Readiness and fill follow the settings file
// (OrvexSettings, RewardedAdverts); the first load starts when the SDK is
// initialised.
//
//   platform::OrvexSdk sdk;
//   sdk.Initialize({.dataDir = dataDir, .remoteConfigFile = options.remoteConfig,
//                   .appKey = key, .settings = OrvexSettings::Load(file, dataDir / "orvex.json"),
//                   .contentRoot = contentRoot, .advertFont = fonts.Get("Comfortaa-Bold")});
//   ... each frame: if (sdk.IsInitialized()) ...
//   sdk.GetRemoteConfig().GetInt("gameplay_zunPromo");
//   if (sdk.IsRewardedAvailable("ad_rewarded_hint")) sdk.ShowRewarded("ad_rewarded_hint", onClosed);
//
// Main thread only, apart from its own worker. Never logs the values of
// keys, secrets or remote settings.
//
// Depends on: RemoteConfigStore, OrvexSettings, RewardedAdverts,
// HouseAdvert(Art), runtime (the clock, the persistent scene), Log, std::async.
#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string_view>
#include <string>

#include "platform/sdk/BannerSource.h"
#include "platform/sdk/ConsentSource.h"
#include "platform/sdk/AnalyticsLog.h"
#include "platform/sdk/HouseAdvertArt.h"
#include "platform/sdk/RatePromptGate.h"
#include "platform/sdk/OrvexSettings.h"
#include "platform/sdk/RemoteConfig.h"
#include "platform/sdk/RemoteConfigSource.h"
#include "platform/sdk/RewardedAdverts.h"
#include "platform/sdk/RewardedSource.h"
#include "platform/sdk/SdkInitialization.h"

namespace platform {

class Font;

class OrvexSdk : public SdkInitialization,
                 public RemoteConfigSource,
                 public RewardedSource,
                 public RatePromptGate,
                 public ConsentSource,
                 public LevelAnalytics,
                 public BannerSource {
public:
    struct Settings {
        std::filesystem::path dataDir{};
        std::optional<std::filesystem::path> remoteConfigFile{};
        // The application key the game starts the SDK with; checked against
        // the keys of the settings file.
        std::string appKey{};
        OrvexSettings settings{};
        // Where art/ads/ is; empty: the house advert draws plain shapes.
        std::filesystem::path contentRoot{};
        // None: the house advert shows no texts.
        std::shared_ptr<Font> advertFont{};
    };

    OrvexSdk() = default;
    OrvexSdk(const OrvexSdk&) = delete;
    OrvexSdk& operator=(const OrvexSdk&) = delete;

    // Once per run; a second call is reported and ignored.
    void Initialize(Settings settings);
    bool IsInitialized() override;
    // 0 until initialised, then 1.
    float InitializationProgress() override;
    // Blocks until the start-up work is done; fixed-step runs call it so that
    // the game is initialised on the same frame every time.
    void FinishStartUp();

    const RemoteConfig& GetRemoteConfig() override;

    bool IsRewardedAvailable(std::string_view placement) override;
    void ShowRewarded(const std::string& placement, std::function<void(bool rewarded)> onClosed) override;

    // Yes at most once per device, remembered in DATA_DIR/rate_prompt.json;
    // no until initialised.
    bool ShouldShowRatePrompt(int kind) override;
    static constexpr std::string_view RatePromptFile = "rate_prompt.json";

    // Known from the settings file as soon as Initialize has run.
    std::optional<bool> ConsentRulesApply() const override { return consentRulesApply_; }
    void RevokeConsent() override;
    static constexpr std::string_view ConsentFile = "consent.json";

    // Before Initialize there is nowhere to write: the event is reported and dropped.
    void LevelStarted(int level) override;
    void LevelCompleted(int level, int result) override;
    void LevelFailed(int level, int result) override;

    // The house banner is not drawn yet; hiding it is remembered for the run
    // and recorded in the log once.
    void HideBanner() override;
    bool IsBannerHidden() const { return bannerHidden_; }

private:
    struct StartUp {
        RemoteConfig remoteConfig;
        HouseAdvertArt advertArt;
        bool ratePromptOffered = false;
    };

    // Takes the worker's result once it is ready (WAIT: block until it is).
    void CollectStartUp(bool wait = false);
    void PresentAdvert(float duration, RewardedAdverts::Callback closed);

    // A future from std::async waits in its destructor, so the worker never
    // outlives the SDK.
    std::future<StartUp> startUp_;
    std::future<void> ratePromptWrite_;
    std::future<void> consentWrite_;
    std::optional<bool> consentRulesApply_;
    bool bannerHidden_ = false;
    std::filesystem::path dataDir_;
    bool ratePromptOffered_ = false;
    bool started_ = false;
    bool initialized_ = false;
    RemoteConfig remoteConfig_;
    HouseAdvertArt advertArt_;
    std::shared_ptr<Font> advertFont_;
    std::unique_ptr<RewardedAdverts> rewarded_;
    std::optional<AnalyticsLog> analytics_;
    // The one log line that says events are dropped.
    bool droppedReported_ = false;
    LevelAnalytics* Analytics();
};

}  // namespace platform
