// OrvexSettings: the publisher SDK's settings file, where the application
// keys and secrets live (never in code, never in the log), where the
// rewarded adverts are tuned for testing, and where the connectivity check
// finds the address it probes.
//
// The file is a JSON object; every field is optional and a missing one
// means the default below:
//   { "keys": { "APP_KEY_ANDROID": "abcdefg", "APP_KEY_IOS": "hijklmn",
//               "APP_SECRET_ANDROID": "<32 letters and digits>", "APP_SECRET_IOS": "..." },
//     "rewarded": { "readySeconds": 3, "fill": "always", "retrySeconds": 30, "durationSeconds": 15 },
//     "connection": { "pingAddress": "127.0.0.1" },
//     "consent": { "region": "EEA" } }
// The game ships content/config/orvex.json. An overlay file of the same
// form (the game reads DATA_DIR/orvex.json) is merged over it field by
// field, so a test run can say {"rewarded": {"fill": "never"}} without
// touching the shipped keys.
//
// Rewarded adverts: one advert loads at a time. A load takes readySeconds
// and, by `fill`, comes back with a video or without: "always", "never", or
// "every other" load starting with a filled one. A video, once loaded, stays
// ready until it is shown; the next load starts when it closes. A load that
// came back empty is retried retrySeconds later. A shown advert runs
// durationSeconds before it earns its reward. Each of the three times is a
// number of seconds from 0 to MaxSeconds (an hour); one outside that range
// is reported and its default kept.
//
// The connectivity check sends its echo requests to connection.pingAddress,
// an IPv4 literal. No address is built into the code: the default and the
// file this repository ships both name this machine, so no run here ever
// sends a packet to a public address; a release build names its own
// always-on host in its shipped file.
//
// Consent: the player's privacy region decides whether consent rules apply.
// "EEA", "EU" and "UK" are under them; any other region (say "US") is not;
// no region (the shipped file names none) is no answer.
//
// Messages about a broken file name the file and the field, never a value.
//
// Depends on: Log, nlohmann-json, the file system (a tiny file, read once
// before the first frame).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

enum class RewardedFill { Always, Never, EveryOther };

struct RewardedSettings {
    static constexpr double MaxSeconds = 3600;

    float readySeconds = 3;
    RewardedFill fill = RewardedFill::Always;
    float retrySeconds = 30;
    float durationSeconds = 15;
};

struct OrvexSettings {
    static constexpr std::string_view FileName = "orvex.json";
    static constexpr std::string_view LoopbackAddress = "127.0.0.1";

    std::map<std::string, std::string, std::less<>> keys;
    RewardedSettings rewarded;
    std::string pingAddress{LoopbackAddress};
    // Empty: no region known.
    std::string consentRegion;

    // Yes, no, or none when no region is known.
    std::optional<bool> ConsentRulesApply() const;

    // The value of the key NAME ("APP_KEY_ANDROID"); empty when absent.
    const std::string& Key(std::string_view name) const;

    // FILE merged with OVERLAY (when it exists). A missing or broken FILE is
    // reported and gives the defaults; a broken overlay is reported and skipped.
    static OrvexSettings Load(const std::filesystem::path& file, const std::filesystem::path& overlay = {});
    // Fields of the wrong type are reported with WHERE and keep their default.
    static OrvexSettings FromJson(const nlohmann::json& document, std::string_view where);
};

}  // namespace platform
