// OrvexSdk: our own local stand-in for the publisher SDK.
//
// For now it offers the SDK's start-up and the remote game configuration.
// Initialize returns at once; the work (reading --remote-config FILE or the
// values remembered in the data folder, see RemoteConfigStore) runs on a
// worker thread, and IsInitialized turns true on the main thread once it is
// done. The loading screen waits for that before the game starts, so game
// code always reads the final values. Until then the configuration is empty.
//
//   platform::OrvexSdk sdk;
//   sdk.Initialize({.dataDir = dataDir, .remoteConfigFile = options.remoteConfig});
//   ... each frame: if (sdk.IsInitialized()) ...
//   sdk.GetRemoteConfig().GetInt("gameplay_zunPromo");
//
// Main thread only, apart from its own worker. Never logs values, so keys
// and secrets that reach it stay out of the log.
//
// Depends on: RemoteConfigStore, Log, std::async.
#pragma once

#include <filesystem>
#include <future>
#include <optional>

#include "platform/sdk/RemoteConfig.h"
#include "platform/sdk/RemoteConfigSource.h"

namespace platform {

class OrvexSdk : public RemoteConfigSource {
public:
    struct Settings {
        std::filesystem::path dataDir;
        std::optional<std::filesystem::path> remoteConfigFile;
    };

    OrvexSdk() = default;
    OrvexSdk(const OrvexSdk&) = delete;
    OrvexSdk& operator=(const OrvexSdk&) = delete;

    // Once per run; a second call is reported and ignored.
    void Initialize(Settings settings);
    bool IsInitialized();
    // 0 until initialised, then 1.
    float InitializationProgress();
    // Blocks until the start-up work is done; fixed-step runs call it so that
    // the game is initialised on the same frame every time.
    void FinishStartUp();

    const RemoteConfig& GetRemoteConfig() override;

private:
    // Takes the worker's result once it is ready (WAIT: block until it is).
    void CollectStartUp(bool wait = false);

    // A future from std::async waits in its destructor, so the worker never
    // outlives the SDK.
    std::future<RemoteConfig> startUp_;
    bool started_ = false;
    bool initialized_ = false;
    RemoteConfig remoteConfig_;
};

}  // namespace platform
