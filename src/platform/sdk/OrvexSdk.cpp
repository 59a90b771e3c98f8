#include "platform/sdk/OrvexSdk.h"

#include <chrono>
#include <exception>

#include "platform/base/Log.h"
#include "platform/sdk/RemoteConfigStore.h"

namespace platform {

void OrvexSdk::Initialize(Settings settings) {
    if (started_) {
        Log::Warning("publisher SDK: Initialize called again; ignored");
        return;
    }
    started_ = true;
    startUp_ = std::async(std::launch::async, [settings = std::move(settings)] {
        return RemoteConfigStore::Load(settings.dataDir, settings.remoteConfigFile);
    });
}

bool OrvexSdk::IsInitialized() {
    CollectStartUp();
    return initialized_;
}

float OrvexSdk::InitializationProgress() { return IsInitialized() ? 1.0f : 0.0f; }

const RemoteConfig& OrvexSdk::GetRemoteConfig() {
    CollectStartUp();
    return remoteConfig_;
}

void OrvexSdk::FinishStartUp() { CollectStartUp(true); }

void OrvexSdk::CollectStartUp(bool wait) {
    if (initialized_ || !startUp_.valid()) return;
    if (wait) startUp_.wait();
    if (startUp_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    try {
        remoteConfig_ = startUp_.get();
    } catch (const std::exception& error) {
        // Play goes on without remote values rather than not at all.
        Log::Error("publisher SDK: start-up failed: {}", error.what());
    }
    initialized_ = true;
    Log::Info("publisher SDK: initialised");
}

}  // namespace platform
