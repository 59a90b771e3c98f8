/*
 * Turns a JSON object into typed key-value pairs and answers reads by the kind the caller expects.
 * FromJson filters on the way in, so the readers need no range checks of their own. ToJson writes
 * the pairs in a form FromJson takes back unchanged.
 */
#include "platform/sdk/RemoteConfig.h"

#include <cmath>
#include <limits>

#include "platform/base/Log.h"

namespace platform {
namespace {

// The unsigned test must come first, because is_number_integer is true for unsigned values too.
// Read as a signed 64-bit number, 18446744073709551615 would turn into -1 and pass the range
// check. 2147483647 is kept, 2147483648 gives nothing.
std::optional<std::int32_t> AsInt32(const nlohmann::json& value) {
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(max)) return static_cast<std::int32_t>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= min && number <= max) return static_cast<std::int32_t>(number);
    }
    return std::nullopt;
}

// What a value is, in words, without saying what it holds.
std::string_view KindOf(const nlohmann::json& value) {
    // This wording holds only because FromJson asks after AsInt32 has refused the value. Strings
    // never get here either, as FromJson takes them first.
    if (value.is_number_integer()) return "an integer beyond 32 bits";
    // 1e300 is written like a fraction but is a whole number.
    if (value.is_number()) {
        const double number = value.get<double>();
        // Infinity equals its own truncation, so without the finite check it would count as whole.
        return std::isfinite(number) && std::trunc(number) == number ? "a whole number beyond 32 bits" : "a fraction";
    }
    if (value.is_boolean()) return "a boolean";
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    return "null";
}

}  // namespace

RemoteConfig RemoteConfig::FromJson(const nlohmann::json& document, std::string_view origin) {
    RemoteConfig config;
    if (!document.is_object()) {
        Log::Error("remote configuration {}: expected a JSON object, found {}; ignored", origin,
                   document.type_name());
        return config;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            config.values_.emplace(key, value.get<std::string>());
        } else if (const auto number = AsInt32(value)) {
            config.values_.emplace(key, *number);
        } else {
            Log::Error("remote configuration {}: '{}' is {}, expected a 32-bit integer or a string; ignored", origin,
                       Log::Clip(key), KindOf(value));
        }
    }
    return config;
}

nlohmann::json RemoteConfig::ToJson() const {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& entry : values_) {
        // The visitor stores the held type itself, so the integer 5 and the string "5" stay
        // different in the document.
        std::visit([&document, &entry](const auto& held) { document[entry.first] = held; }, entry.second);
    }
    return document;
}

std::int32_t RemoteConfig::GetInt(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return 0;
    if (const auto* number = std::get_if<std::int32_t>(&found->second)) return *number;
    // The caller gets the same 0 as for an absent key or a stored 0; only the log tells them
    // apart.
    ReportKindMismatch(key, "an integer");
    return 0;
}

std::optional<std::string> RemoteConfig::GetString(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
    ReportKindMismatch(key, "a string");
    return std::nullopt;
}

void RemoteConfig::ReportKindMismatch(std::string_view key, std::string_view expected) const {
    // The insertion yields false for a key already in the set, which ends repeat reports. The set
    // is mutable because the const readers lead here.
    if (!reportedMismatches_.emplace(key).second) return;
    Log::Error("remote configuration: '{}' is not {} as the game expects; read as absent", Log::Clip(key),
               expected);
}

}  // namespace platform
