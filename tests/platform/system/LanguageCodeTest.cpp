/*
 * Checks how system locale names become short language codes, singly and as a preference list.
 */
#include "platform/system/LanguageCode.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(LanguageCode, LocaleNamesMapToTheShortCodesTheGameUses) {
    // Region, encoding and modifier are dropped and case is ignored, so EN_gb gives en. Chinese
    // keeps a script: a named one beats the region (zh-Hans-HK stays zh-Hans), otherwise TW, HK
    // and MO give zh-Hant.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"en", "en"},           {"en-US", "en"},        {"EN_gb", "en"},          {"ru_RU.UTF-8", "ru"},
        {"de-DE", "de"},        {"fr_CA", "fr"},        {"es-419", "es"},         {"it", "it"},
        {"pt-BR", "pt"},        {"pt_PT", "pt"},        {"ja_JP", "ja"},          {"ko-KR", "ko"},
        {"zh", "zh-Hans"},      {"zh-CN", "zh-Hans"},   {"zh_SG", "zh-Hans"},     {"zh-Hans", "zh-Hans"},
        {"zh-Hans-HK", "zh-Hans"}, {"zh-Hant", "zh-Hant"}, {"zh_TW.UTF-8", "zh-Hant"}, {"zh-HK", "zh-Hant"},
        {"zh-MO", "zh-Hant"},   {"zh-Hant-TW", "zh-Hant"}, {"sr_RS@latin", "sr"}, {"fil-PH", "fil"},
        {"C", std::nullopt},    {"POSIX", std::nullopt}, {"", std::nullopt},      {"12-34", std::nullopt},
    };
    for (const auto& [tag, code] : cases) EXPECT_EQ(LanguageCode::FromTag(tag), code) << tag;
}

TEST(LanguageCode, TheFirstPreferredLocaleThatMapsWinsElseEnglish) {
    // C maps to nothing and is skipped, then de-AT is reached before fr.
    EXPECT_EQ(LanguageCode::FromPreferredTags({"C", "de-AT", "fr"}), "de");
    EXPECT_EQ(LanguageCode::FromPreferredTags({"C.UTF-8"}), "en");
    EXPECT_EQ(LanguageCode::FromPreferredTags({}), "en");
}

}  // namespace
}  // namespace platform
