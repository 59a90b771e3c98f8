/*
 * Turns the SDK's settings file, with an optional overlay laid over it, into an OrvexSettings.
 * Load merges the two JSON documents and FromJson picks out the sections, handing most of the
 * fields to small readers. An absent field leaves the default in place silently; a value of the
 * wrong kind is logged and skipped, so one mistake does not cost the rest of the file. Each reader
 * therefore writes to its output parameter only after the value has passed its check.
 */
#include "platform/sdk/OrvexSettings.h"

#include <optional>
#include <system_error>

#include "platform/base/JsonText.h"
#include "platform/base/Log.h"
#include "platform/net/Ipv4Literal.h"

namespace platform {
namespace {

// The object in FILE, or none (reported). Messages never quote the text,
// which may be a secret.
std::optional<nlohmann::json> ReadObject(const std::filesystem::path& file) {
    JsonParse parsed = ReadJsonFile(file);
    if (!parsed.Ok()) {
        Log::Error("SDK settings {} {}", file.string(), parsed.error);
        return std::nullopt;
    }
    // Moved explicitly because parsed.document is a member, which a return statement would
    // otherwise copy.
    if (parsed.document.is_object()) return std::move(parsed.document);
    Log::Error("SDK settings {}: expected a JSON object", file.string());
    return std::nullopt;
}

void ReadSeconds(const nlohmann::json& rewarded, const char* field, float& value, std::string_view where) {
    const auto found = rewarded.find(field);
    if (found == rewarded.end()) return;
    // Checked as a double before narrowing: 1e39 is no float, and a countdown
    // of infinite seconds cannot be shown.
    const double seconds = found->is_number() ? found->get<double>() : -1.0;
    // Anything that is not a number became -1 above and fails here together with real negatives.
    // Both ends are allowed, so 0 is a valid setting.
    if (seconds >= 0 && seconds <= RewardedSettings::MaxSeconds) {
        value = static_cast<float>(seconds);
    } else {
        Log::Error("SDK settings {}: rewarded.{} must be a number of seconds from 0 to {}; the default is kept",
                   where, field, RewardedSettings::MaxSeconds);
    }
}

void ReadFill(const nlohmann::json& rewarded, RewardedFill& fill, std::string_view where) {
    const auto found = rewarded.find("fill");
    if (found == rewarded.end()) return;
    // Matched exactly: "Always" or "every  other" with two spaces is refused.
    static const std::map<std::string, RewardedFill, std::less<>> names{
        {"always", RewardedFill::Always}, {"never", RewardedFill::Never}, {"every other", RewardedFill::EveryOther}};
    // A value that is not a string is treated as an unknown name, so both cases share the one
    // message below.
    const auto name = found->is_string() ? names.find(found->get<std::string>()) : names.end();
    if (name == names.end()) {
        Log::Error("SDK settings {}: rewarded.fill must be \"always\", \"never\" or \"every other\"", where);
        return;
    }
    fill = name->second;
}

void ReadPingAddress(const nlohmann::json& connection, std::string& address, std::string_view where) {
    const auto found = connection.find("pingAddress");
    if (found == connection.end()) return;
    if (found->is_string() && IsIpv4Literal(found->get<std::string>())) {
        address = found->get<std::string>();
    } else {
        Log::Error("SDK settings {}: connection.pingAddress must be an IPv4 address such as {}", where,
                   OrvexSettings::LoopbackAddress);
    }
}

void ReadConsent(const nlohmann::json& document, std::string& region, std::string_view where) {
    const auto consent = document.find("consent");
    if (consent == document.end()) return;
    // For a consent that is not an object, end() merely gives found a value; the test below
    // reports it before found is used.
    const auto found = consent->is_object() ? consent->find("region") : consent->end();
    if (!consent->is_object() || (found != consent->end() && !found->is_string())) {
        Log::Error("SDK settings {}: consent must be an object with a region string", where);
        return;
    }
    // A consent object without a region is accepted and leaves the region as it was.
    if (found != consent->end()) region = found->get<std::string>();
}

}  // namespace

std::optional<bool> OrvexSettings::ConsentRulesApply() const {
    // No region means not known, which callers must keep apart from false, the answer for a region
    // outside the list.
    if (consentRegion.empty()) return std::nullopt;
    // The comparison is exact: "EU" gives true, "eu" gives false.
    return consentRegion == "EEA" || consentRegion == "EU" || consentRegion == "UK";
}

const std::string& OrvexSettings::Key(std::string_view name) const {
    // Static, so the reference returned for a missing name stays valid. A reference to a found key
    // lives only as long as its entry in keys.
    static const std::string none;
    const auto found = keys.find(name);
    return found == keys.end() ? none : found->second;
}

OrvexSettings OrvexSettings::Load(const std::filesystem::path& file, const std::filesystem::path& overlay) {
    // An unreadable base file counts as an empty object, so the overlay still applies and the
    // remaining fields keep their defaults.
    nlohmann::json merged = ReadObject(file).value_or(nlohmann::json::object());
    std::error_code error;
    if (!overlay.empty() && std::filesystem::exists(overlay, error)) {
        // A merge patch goes into nested objects: {"rewarded": {"fill": "never"}} changes the fill
        // and keeps readySeconds from the base file. A null in the overlay removes the field,
        // which brings its default back.
        if (auto patch = ReadObject(overlay)) merged.merge_patch(*patch);
    }
    // Messages name the base file, even for a value that came from the overlay.
    return FromJson(merged, file.string());
}

OrvexSettings OrvexSettings::FromJson(const nlohmann::json& document, std::string_view where) {
    OrvexSettings settings;
    // On a document that is not an object, find returns end(), so every section is skipped and the
    // defaults are returned.
    if (const auto keys = document.find("keys"); keys != document.end()) {
        if (!keys->is_object()) {
            Log::Error("SDK settings {}: keys must be an object of strings", where);
        } else {
            for (const auto& [name, value] : keys->items()) {
                if (value.is_string()) {
                    settings.keys[name] = value.get<std::string>();
                } else {
                    // Names the key but not its value, which may be a secret; the other keys are
                    // still read.
                    Log::Error("SDK settings {}: keys.{} must be a string", where, Log::Clip(name));
                }
            }
        }
    }
    if (const auto rewarded = document.find("rewarded"); rewarded != document.end()) {
        if (rewarded->is_object()) {
            // Each duration is checked by itself, so a bad readySeconds does not stop the other
            // two from being read.
            ReadSeconds(*rewarded, "readySeconds", settings.rewarded.readySeconds, where);
            ReadSeconds(*rewarded, "retrySeconds", settings.rewarded.retrySeconds, where);
            ReadSeconds(*rewarded, "durationSeconds", settings.rewarded.durationSeconds, where);
            ReadFill(*rewarded, settings.rewarded.fill, where);
        } else {
            Log::Error("SDK settings {}: rewarded must be an object", where);
        }
    }
    if (const auto connection = document.find("connection"); connection != document.end()) {
        if (connection->is_object()) {
            ReadPingAddress(*connection, settings.pingAddress, where);
        } else {
            Log::Error("SDK settings {}: connection must be an object", where);
        }
    }
    ReadConsent(document, settings.consentRegion, where);
    return settings;
}

}  // namespace platform
