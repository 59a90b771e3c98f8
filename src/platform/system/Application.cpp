/*
 * Holds the application-wide settings and puts SDL and system lookups behind them. Language and
 * reachability each take an override before asking the system. Web addresses go to whichever
 * opener is installed: the constructor sets a recorder, and ApplyLaunchOptions replaces it once
 * the data folder and the handling are known.
 */
#include "platform/system/Application.h"

#include <SDL.h>

#include <vector>

#include "platform/base/JsonText.h"
#include "platform/base/Log.h"
#include "platform/system/LanguageCode.h"
#include "platform/system/RecordingUrlOpener.h"
#include "platform/system/SdlUrlOpener.h"

namespace platform {
namespace {

std::vector<std::string> PreferredLocaleTags() {
    std::vector<std::string> tags;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) return tags;
    // SDL ends the list with an entry whose language is null. The country may be null in any
    // entry, which leaves a bare tag such as "en".
    for (const SDL_Locale* locale = locales; locale->language != nullptr; ++locale) {
        std::string tag = locale->language;
        if (locale->country != nullptr) tag += std::string("-") + locale->country;
        tags.push_back(std::move(tag));
    }
    SDL_free(locales);
    return tags;
}

}  // namespace

// Until the launch options say otherwise, nothing leaves the game.
Application::Application() : urlOpener_(std::make_unique<RecordingUrlOpener>()) {}

Application::WebAddresses Application::WebAddressesFromSettings(const std::filesystem::path& file) {
    const JsonParse parsed = ReadJsonFile(file);
    if (!parsed.Ok()) {
        Log::Error("build settings {} {}; web addresses are recorded, not opened", file.string(), parsed.error);
        return WebAddresses::Record;
    }
    const auto value = parsed.document.is_object() ? parsed.document.find("webAddresses") : parsed.document.end();
    // The comparison with end comes first because an end iterator must not be dereferenced. The
    // match is exact: "System" or true gives Record.
    const bool system = value != parsed.document.end() && value->is_string() && *value == "system";
    return system ? WebAddresses::System : WebAddresses::Record;
}

void Application::ApplyLaunchOptions(const CommandLine& options, const std::filesystem::path& dataDir,
                                     WebAddresses handling) {
    if (options.language) SetLanguageOverride(*options.language);
    if (options.offline) SetReachabilityOverride(NetworkReachability::NotReachable);
    // Headless wins over the build settings, so such a run records even when they say "system".
    if (handling == WebAddresses::System && !options.headless) {
        SetUrlOpener(std::make_unique<SdlUrlOpener>());
    } else {
        SetUrlOpener(std::make_unique<RecordingUrlOpener>(dataDir / RecordingUrlOpener::FileName));
    }
}

const std::string& Application::SystemLanguage() const {
    // An override fills this same field, so once one is set the system's locales are not asked.
    if (!language_) language_ = LanguageCode::FromPreferredTags(PreferredLocaleTags());
    return *language_;
}

void Application::SetLanguageOverride(std::string_view tag) {
    // A tag that maps to no code gives the fallback language, not the system's.
    language_ = LanguageCode::FromPreferredTags({std::string(tag)});
}

NetworkReachability Application::InternetReachability() const {
    // Setting the override to none brings detection back.
    return reachabilityOverride_ ? *reachabilityOverride_ : Reachability::Detect();
}

std::filesystem::path Application::ResolveDataDir(const CommandLine& options) {
    return options.dataDir ? *options.dataDir : DefaultDataDir();
}

std::filesystem::path Application::DefaultDataDir() {
    // SDL creates the folder if needed and hands over the string, which must go back through
    // SDL_free once copied.
    char* path = SDL_GetPrefPath("Orvex", "Rubout");
    if (path == nullptr) {
        const auto fallback = std::filesystem::current_path() / "rubout-data";
        Log::Error("no per-user data folder ({}); using {}", SDL_GetError(), fallback.string());
        return fallback;
    }
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

}  // namespace platform
