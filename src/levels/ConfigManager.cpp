#include "levels/ConfigManager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fmt/format.h>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"

namespace rubout {
namespace {

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimWhiteSpace(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A decimal 32-bit integer with an optional sign and white space around it;
// anything else, also a number beyond 32 bits, is not a level number.
std::optional<std::int32_t> ParseLevelNumber(std::string_view piece) {
    std::string_view digits = TrimWhiteSpace(piece);
    // from_chars takes a minus but not a plus; a plus must still be followed by a digit.
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
        if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
    }
    std::int32_t number = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

// Only U+0020 separates: a tab inside a piece keeps it one (non-numeric) piece.
std::vector<std::string_view> SplitAtSpaces(std::string_view text) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view piece = text.substr(0, space);
        if (!piece.empty()) pieces.push_back(piece);
        if (space == std::string_view::npos) break;
        text.remove_prefix(space + 1);
    }
    return pieces;
}

// The count and the first few addresses: a remote order may be a million
// entries long, and the log is written at every start.
std::string Describe(const LevelSequence& sequence) {
    constexpr std::size_t Shown = 20;
    std::vector<std::string_view> addresses;
    for (const auto& level : sequence.levels) {
        if (addresses.size() == Shown) break;
        addresses.push_back(level->level);
    }
    const std::size_t more = sequence.levels.size() - addresses.size();
    return fmt::format("count {}: {}{}", sequence.levels.size(), fmt::join(addresses, ", "),
                       more > 0 ? fmt::format(" and {} more", more) : "");
}

}  // namespace

void ConfigManager::Init() {
    if (!serializedLevelSequence || serializedLevelSequence->levels.empty()) {
        platform::Log::Error("ConfigManager: the serialized level sequence is missing or empty; nothing to play");
        levelSequence = serializedLevelSequence;
        return;
    }
    levelSequence = GetNewSequenceFromConfigs();
    // The remote order is the publisher's value: only its length is logged.
    if (levelSequence == serializedLevelSequence) {
        platform::Log::Info("level sequence, serialized, {}", Describe(*levelSequence));
    } else {
        platform::Log::Info("level sequence from the remote order, count {}", levelSequence->levels.size());
    }
}

bool ConfigManager::IsZunPromoEnabled() const { return GameConfig().gameplay_zunPromo != 0; }

void ConfigManager::SetLocalizationStyle() {
    if (!dataManager || !application) {
        platform::Log::Error("ConfigManager: dataManager or application is not set; the default text style stays");
        return;
    }
    const int slot = LanguageSlot(application->SystemLanguage());
    dataManager->SetLocalizationConfig(localizationStyleConfig[static_cast<std::size_t>(slot)]);
}

const LevelSequence* ConfigManager::GetNewSequenceFromConfigs() {
    levelSequenceTemp = std::make_unique<LevelSequence>();
    const std::optional<std::string> order = GameConfig().gameplay_sequence1;
    if (!order || TrimWhiteSpace(*order).empty()) return serializedLevelSequence;

    const auto& serialized = serializedLevelSequence->levels;
    const auto last = static_cast<std::int64_t>(serialized.size()) - 1;
    for (const std::string_view piece : SplitAtSpaces(*order)) {
        const std::optional<std::int32_t> number = ParseLevelNumber(piece);
        if (!number) continue;
        std::int64_t index = std::int64_t{*number} - 1;
        if (index < 0 || index > last) index = last;
        levelSequenceTemp->levels.push_back(serialized[static_cast<std::size_t>(index)]);
    }
    // An order naming no level would leave nothing to play, and the level
    // arithmetic divides by the number of levels: treat it as a bad remote value.
    if (levelSequenceTemp->levels.empty()) {
        platform::Log::Error("remote gameplay_sequence1 ({} characters) names no level; playing the serialized "
                             "sequence",
                             order->size());
        return serializedLevelSequence;
    }
    return levelSequenceTemp.get();
}

OrvexGameConfig ConfigManager::GameConfig() const {
    if (!remoteConfig) return {};
    return OrvexGameConfig::From(remoteConfig->GetRemoteConfig());
}

}  // namespace rubout
