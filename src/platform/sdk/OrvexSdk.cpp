/*
 * Runs the SDK's start-up on a worker and hands the result to the main thread by polling.
 * Initialize sets up the adverts and analytics, then starts the worker; CollectStartUp, reached
 * through IsInitialized, GetRemoteConfig or FinishStartUp, takes the worker's result once and lets
 * the adverts begin. Rewarded videos and the rating prompt are refused until then, while analytics
 * work as soon as Initialize has run. Small state files are written by further async tasks, which
 * capture their path by value and touch no member.
 */
#include "platform/sdk/OrvexSdk.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <exception>
#include <fstream>
#include <system_error>

#include "platform/base/FileWrite.h"
#include "platform/base/Log.h"
#include "platform/base/ReplacedFile.h"
#include "platform/runtime/Runtime.h"
#include "platform/sdk/HouseAdvert.h"
#include "platform/sdk/RemoteConfigStore.h"

namespace platform {
namespace {

// The keys' form is all the stand-in can check; a real SDK asks its server.
// Messages name the key, never its value.
void CheckKeys(const OrvexSettings& settings, const std::string& appKey) {
    // With nothing configured at all, one line stands in for the five warnings the checks below
    // would give.
    if (settings.keys.empty() && appKey.empty()) {
        Log::Warning("publisher SDK: started without application keys");
        return;
    }
    // The unsigned char parameter matters: std::islower and std::isalnum are undefined for
    // negative values, which a plain char can hold for non-ASCII bytes.
    const auto isLower = [](unsigned char c) { return std::islower(c) != 0; };
    const auto isAlnum = [](unsigned char c) { return std::isalnum(c) != 0; };
    for (const char* name : {"APP_KEY_ANDROID", "APP_KEY_IOS"}) {
        const std::string& key = settings.Key(name);
        if (key.size() != 7 || !std::all_of(key.begin(), key.end(), isLower))
            Log::Warning("publisher SDK: {} is missing or not 7 lower-case letters", name);
    }
    for (const char* name : {"APP_SECRET_ANDROID", "APP_SECRET_IOS"}) {
        const std::string& secret = settings.Key(name);
        if (secret.size() != 32 || !std::all_of(secret.begin(), secret.end(), isAlnum))
            Log::Warning("publisher SDK: {} is missing or not 32 letters and digits", name);
    }
    // The empty test comes first because Key gives an empty string for a missing name, so an empty
    // appKey would otherwise match a key that is not there.
    if (appKey.empty() || (appKey != settings.Key("APP_KEY_ANDROID") && appKey != settings.Key("APP_KEY_IOS")))
        Log::Warning("publisher SDK: started with an application key that is not one of the settings file");
}

// Without a Runtime the time stands at 0.
double UnscaledNow() { return Runtime::Exists() ? Runtime::Get().GetClock().UnscaledTimePrecise() : 0.0; }

}  // namespace

void OrvexSdk::Initialize(Settings settings) {
    if (started_) {
        Log::Warning("publisher SDK: Initialize called again; ignored");
        return;
    }
    started_ = true;
    CheckKeys(settings.settings, settings.appKey);
    advertFont_ = std::move(settings.advertFont);
    // Created before the worker starts, so rewarded_ is set whenever startUp_ is valid;
    // CollectStartUp relies on that. The callback captures this, which stays valid because the SDK
    // can be neither copied nor moved.
    rewarded_ = std::make_unique<RewardedAdverts>(
        settings.settings.rewarded, UnscaledNow,
        [this](const std::string&, float duration, RewardedAdverts::Callback closed) {
            PresentAdvert(duration, std::move(closed));
        });
    // Copied here, since the worker's capture below moves settings.dataDir away.
    dataDir_ = settings.dataDir;
    consentRulesApply_ = settings.settings.ConsentRulesApply();
    analytics_.emplace(dataDir_ / AnalyticsLog::FileName);
    // The worker owns its paths and returns everything in a StartUp, so it shares no member with
    // the main thread and needs no lock.
    startUp_ = std::async(std::launch::async, [dataDir = std::move(settings.dataDir),
                                               remoteConfigFile = std::move(settings.remoteConfigFile),
                                               contentRoot = std::move(settings.contentRoot)] {
        std::error_code error;
        // A run killed while remembering a revocation leaves its temporary.
        std::filesystem::remove(TemporaryFor(dataDir / ConsentFile), error);
        return StartUp{RemoteConfigStore::Load(dataDir, remoteConfigFile), HouseAdvertArt(contentRoot),
                       std::filesystem::exists(dataDir / RatePromptFile, error)};
    });
}

bool OrvexSdk::IsInitialized() {
    CollectStartUp();
    return initialized_;
}

float OrvexSdk::InitializationProgress() { return IsInitialized() ? 1.0f : 0.0f; }

// The reference is to the member itself, so one taken before start-up ends shows the loaded values
// afterwards.
const RemoteConfig& OrvexSdk::GetRemoteConfig() {
    CollectStartUp();
    return remoteConfig_;
}

void OrvexSdk::FinishStartUp() { CollectStartUp(true); }

bool OrvexSdk::IsRewardedAvailable(std::string_view placement) {
    // IsInitialized must come first: rewarded_ is null until Initialize has run.
    return IsInitialized() && rewarded_->IsAvailable(placement);
}

void OrvexSdk::ShowRewarded(const std::string& placement, std::function<void(bool rewarded)> onClosed) {
    if (!IsInitialized()) {
        Log::Warning("rewarded advert {}: the SDK is not initialised; nothing shown", placement);
        // onClosed is not called on this path.
        return;
    }
    rewarded_->Show(placement, std::move(onClosed));
}

bool OrvexSdk::ShouldShowRatePrompt(int) {
    // IsInitialized also brings in the remembered answer, so it has to run before
    // ratePromptOffered_ is read.
    if (!IsInitialized() || ratePromptOffered_) return false;
    // Set before the write starts, so a second call in this run gets no even if the file cannot be
    // written.
    ratePromptOffered_ = true;
    ratePromptWrite_ = std::async(std::launch::async, [file = dataDir_ / RatePromptFile] {
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        // Start-up looks at whether this file exists and not at its content. The unnamed stream
        // closes at the end of the statement, before the check below.
        std::ofstream(file) << "{\"offered\": 1}\n";
        if (!std::filesystem::exists(file, error))
            Log::Error("publisher SDK: cannot remember the rating prompt in {}", file.string());
    });
    return true;
}

void OrvexSdk::RevokeConsent() {
    Log::Info("publisher SDK: the player's consent is revoked");
    // A second revocation waits for the first write, so the two never share the
    // temporary file; both are tiny. (Assigning the new future would only wait
    // for the old one after the new write had started.)
    if (consentWrite_.valid()) consentWrite_.wait();
    consentWrite_ = std::async(std::launch::async, [file = dataDir_ / ConsentFile] {
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        // An empty string from ReplaceWholeFile means success; any other text is the reason for
        // the failure.
        if (const std::string failed = ReplaceWholeFile(file, "{\"consent\": \"revoked\"}\n"); !failed.empty()) {
            Log::Error("publisher SDK: cannot remember the consent revocation in {}: {}", file.string(), failed);
            return;
        }
        KeepReplacedFile(file);
    });
}

LevelAnalytics* OrvexSdk::Analytics() {
    // The flag limits the warning to one per run, however many events are dropped.
    if (!analytics_ && !droppedReported_) {
        droppedReported_ = true;
        Log::Warning("publisher SDK: analytics before Initialize are dropped");
    }
    return analytics_ ? &*analytics_ : nullptr;
}

void OrvexSdk::LevelStarted(int level) {
    if (LevelAnalytics* analytics = Analytics()) analytics->LevelStarted(level);
}

void OrvexSdk::LevelCompleted(int level, int result) {
    if (LevelAnalytics* analytics = Analytics()) analytics->LevelCompleted(level, result);
}

void OrvexSdk::LevelFailed(int level, int result) {
    if (LevelAnalytics* analytics = Analytics()) analytics->LevelFailed(level, result);
}

void OrvexSdk::HideBanner() {
    if (bannerHidden_) return;
    bannerHidden_ = true;
    Log::Info("publisher SDK: banner hidden");
}

void OrvexSdk::PresentAdvert(float duration, RewardedAdverts::Callback closed) {
    // The art goes by address, so the sprites it makes stay cached in advertArt_ for the next
    // advert.
    HouseAdvert::Open(Runtime::Get().Scenes().PersistentScene(), duration, {advertFont_, &advertArt_},
                      std::move(closed));
}

void OrvexSdk::CollectStartUp(bool wait) {
    // Returns at once when the result is already taken or Initialize has not run, where the future
    // is not valid and waiting on it would be undefined.
    if (initialized_ || !startUp_.valid()) return;
    if (wait) startUp_.wait();
    // A zero timeout makes this a poll that does not hold up the frame. After the wait above it
    // finds the future ready.
    if (startUp_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    try {
        // get rethrows whatever the worker threw. In that case none of the assignments below run:
        // the configuration stays empty, the art has no content root and the rating prompt counts
        // as not offered.
        StartUp result = startUp_.get();
        remoteConfig_ = std::move(result.remoteConfig);
        advertArt_ = std::move(result.advertArt);
        ratePromptOffered_ = result.ratePromptOffered;
    } catch (const std::exception& error) {
        // Play goes on without remote values rather than not at all.
        Log::Error("publisher SDK: start-up failed: {}", error.what());
    }
    // Outside the try, so a failed start-up also ends the wait of whoever polls IsInitialized. Set
    // once, it keeps Begin from running a second time.
    initialized_ = true;
    rewarded_->Begin();
    Log::Info("publisher SDK: initialised");
}

}  // namespace platform
