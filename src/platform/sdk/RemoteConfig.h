// RemoteConfig: the remote game configuration, a set of key -> value pairs
// where a value is a 32-bit integer or a string.
//
// FromJson takes a JSON object and keeps what fits: a document that is not an
// object, or a value of any other kind (a fraction, a boolean, a list, an
// integer beyond 32 bits), is reported at error level and left out, and the
// rest is kept. Readers ask for the kind they expect; an absent key reads as 0
// or no string, and so does a value of the other kind, reported once per key
// (a number written as a string is a string, not a number).
//
// Messages name keys and kinds, never values, so a secret that ends up in the
// configuration never reaches the log.
//
// Depends on: Log, nlohmann-json.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class RemoteConfig {
public:
    RemoteConfig() = default;

    // ORIGIN names where the document came from, for the log.
    static RemoteConfig FromJson(const nlohmann::json& document, std::string_view origin);
    nlohmann::json ToJson() const;

    std::int32_t GetInt(std::string_view key) const;
    std::optional<std::string> GetString(std::string_view key) const;

    bool Empty() const { return values_.empty(); }
    std::size_t Size() const { return values_.size(); }

private:
    using Value = std::variant<std::int32_t, std::string>;

    // Reports a reader asking for the wrong kind, once per key.
    void ReportKindMismatch(std::string_view key, std::string_view expected) const;

    std::map<std::string, Value, std::less<>> values_;
    mutable std::set<std::string, std::less<>> reportedMismatches_;
};

}  // namespace platform
