/*
 * Reads the SDK settings from the content and data folders, then starts the SDK with them and the
 * launch values; the caller loads first and passes the result to Init.
 */
#include "services/OrvexApp.h"

#include "platform/sdk/OrvexSdk.h"
#include "services/OrvexConfig.h"

namespace rubout {

platform::OrvexSettings OrvexApp::LoadSettings(const Launch& launch) {
    return platform::OrvexSettings::Load(launch.contentRoot / SettingsFile,
                                         launch.dataDir / platform::OrvexSettings::FileName);
}

void OrvexApp::Init(platform::OrvexSdk& sdk, const Launch& launch, platform::OrvexSettings settings) {
    OrvexConfig config;
    // Read before settings is moved into the SDK's arguments below; after the move the key could
    // no longer be relied on to be there.
    config.appKey = settings.Key("APP_KEY_ANDROID");
    sdk.Initialize({.dataDir = launch.dataDir,
                    .remoteConfigFile = launch.remoteConfigFile,
                    .appKey = config.appKey,
                    .settings = std::move(settings),
                    .contentRoot = launch.contentRoot,
                    .advertFont = launch.advertFont});
}

}  // namespace rubout
