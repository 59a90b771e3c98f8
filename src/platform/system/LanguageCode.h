// LanguageCode: turns the locale names that systems and people use into the
// short codes the game chooses texts and fonts by.
//
// "ru_RU.UTF-8" -> "ru", "pt-BR" -> "pt", "zh_TW" -> "zh-Hant",
// "zh-Hans-CN" -> "zh-Hans", "zh" -> "zh-Hans". Chinese keeps its script
// because simplified and traditional texts differ; every other language is
// its lower-case primary code, known to the game or not. The "C" and "POSIX"
// locales say nothing about the player and map to nothing.
//
// Depends on nothing but the standard library.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class LanguageCode {
public:
    static constexpr std::string_view Fallback = "en";

    static std::optional<std::string> FromTag(std::string_view tag);
    // The first tag that maps, in the player's order of preference; else "en".
    static std::string FromPreferredTags(const std::vector<std::string>& tags);
};

}  // namespace platform
