// Application: what the game asks of the application it runs in.
//
// Offers the target frame rate and the multi-touch switch (set by the game
// at start-up, read by the engine's main loop), the device language as a
// short code ("en", "ru", "zh-Hans", ...), the application identifier, the
// network reachability, opening a web address, and the per-user data folder.
//
// The language is the --lang override when there is one, else the first of
// the system's preferred locales that maps to a code, else "en". Network
// reachability looks at the interfaces only and never sends traffic; tests
// pin it with SetReachabilityOverride, and --offline pins it to none. Web
// addresses go through a UrlOpener: a recorder (DATA_DIR/opened_urls.txt)
// unless the build settings say this is a release
// (content/config/application.json, {"webAddresses": "system"}) and the run
// has a window; only then does the system's handler see them, so no run from
// this repository's settings ever opens a page on the network.
//
//   platform::Application app;
//   app.ApplyLaunchOptions(options, dataDir);
//   app.SetTargetFrameRate(60);
//   app.OpenURL("https://play.google.com/store/apps/details?id=" + app.Identifier());
//
// Depends on: CommandLine, LanguageCode, Reachability, UrlOpener, SDL2 (locales,
// preference path, opening addresses).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/CommandLine.h"
#include "platform/system/Reachability.h"
#include "platform/system/UrlOpener.h"

namespace platform {

class Application {
public:
    static constexpr int DefaultFrameRate = 60;
    static constexpr std::string_view DefaultIdentifier = "com.orvex.rubout";

    Application();

    // Who opens web addresses: the recorder, or (a release's windowed runs) the system.
    enum class WebAddresses { Record, System };
    // Reads "webAddresses" of the build settings FILE; anything but "system"
    // (a missing or broken file too, which is logged) means Record.
    static WebAddresses WebAddressesFromSettings(const std::filesystem::path& file);

    // Takes --lang and --offline, and has web addresses recorded in DATA_DIR/opened_urls.txt
    // unless HANDLING is System and the run has a window.
    void ApplyLaunchOptions(const CommandLine& options, const std::filesystem::path& dataDir,
                            WebAddresses handling = WebAddresses::Record);

    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    bool MultiTouchEnabled() const { return multiTouchEnabled_; }
    void SetMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }

    const std::string& SystemLanguage() const;
    // Any tag the language mapping understands ("pt-BR" gives "pt").
    void SetLanguageOverride(std::string_view tag);

    const std::string& Identifier() const { return identifier_; }
    void SetIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

    NetworkReachability InternetReachability() const;
    void SetReachabilityOverride(std::optional<NetworkReachability> reachability) {
        reachabilityOverride_ = reachability;
    }

    void OpenURL(std::string_view url) { urlOpener_->Open(url); }
    void SetUrlOpener(std::unique_ptr<UrlOpener> opener) { urlOpener_ = std::move(opener); }
    UrlOpener& GetUrlOpener() { return *urlOpener_; }

    // --data-dir when given, else the per-user folder (~/.local/share/Orvex/Rubout/).
    static std::filesystem::path ResolveDataDir(const CommandLine& options);
    static std::filesystem::path DefaultDataDir();

private:
    int targetFrameRate_ = DefaultFrameRate;
    bool multiTouchEnabled_ = true;
    std::string identifier_{DefaultIdentifier};
    // Filled on first use: the system's locales do not change during a run.
    mutable std::optional<std::string> language_;
    std::optional<NetworkReachability> reachabilityOverride_;
    std::unique_ptr<UrlOpener> urlOpener_;
};

}  // namespace platform
