// OrvexApp: the publisher SDK's start-up hook and the product's constants.
//
// The application keys and secrets are not constants here: they live in the
// SDK settings file, content/config/orvex.json (names "APP_KEY_ANDROID",
// "APP_KEY_IOS", "APP_SECRET_ANDROID", "APP_SECRET_IOS"; see
// platform/sdk/OrvexSettings.h), with DATA_DIR/orvex.json merged over it for
// test runs. Game code reads only APP_KEY_ANDROID; the secrets go to the SDK
// untouched, and nothing here logs a key.
//
// LoadSettings reads that file (the composition root also takes the
// connectivity check's address from it). Init runs once, before the first
// scene loads: it builds an OrvexConfig with its defaults, sets appKey to
// APP_KEY_ANDROID and starts the SDK with it and the settings. The loading
// screen then waits for the SDK to report it is initialised.
//
// Depends on: OrvexConfig, sdk (OrvexSdk, OrvexSettings).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/sdk/OrvexSettings.h"

namespace platform {
class Font;
class OrvexSdk;
}  // namespace platform

namespace rubout {

struct OrvexApp {
    static constexpr std::string_view SettingsFile = "config/orvex.json";

    static constexpr bool notificationsEnabled = true;
    static constexpr std::string_view APP_NAME_IOS = "Rubout";
    static constexpr std::string_view APP_BUNDLE_IOS = "com.orvex.rubout";
    static constexpr std::string_view APP_NAME_CHINA_IOS = "";
    static constexpr std::string_view APP_BUNDLE_CHINA_IOS = "";
    static constexpr std::string_view PROMO_KEY_IOS = "";

    // What the run knows at start-up that the SDK needs.
    struct Launch {
        std::filesystem::path contentRoot{};
        std::filesystem::path dataDir{};
        std::optional<std::filesystem::path> remoteConfigFile{};
        // The house advert's texts; none: it shows none.
        std::shared_ptr<platform::Font> advertFont{};
    };

    static platform::OrvexSettings LoadSettings(const Launch& launch);
    static void Init(platform::OrvexSdk& sdk, const Launch& launch, platform::OrvexSettings settings);
};

}  // namespace rubout
