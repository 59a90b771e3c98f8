/*
 * Maps locale tags to the short codes the game uses. A tag is cut into lower-case subtags; the
 * first gives the language, and the later ones matter only for Chinese, where they choose the
 * script.
 */
#include "platform/system/LanguageCode.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::vector<std::string> Subtags(std::string_view tag) {
    // POSIX names carry an encoding and a modifier ("sr_RS.UTF-8@latin").
    tag = tag.substr(0, std::min(tag.find_first_of(".@"), tag.size()));
    std::vector<std::string> subtags;
    // The bound includes the end, so an empty tag still yields one empty subtag and FromTag can
    // rely on front(). "zh_TW.UTF-8" gives "zh" and "tw".
    for (std::size_t start = 0; start <= tag.size();) {
        const auto end = std::min(tag.find_first_of("-_", start), tag.size());
        subtags.push_back(Lower(tag.substr(start, end - start)));
        start = end + 1;
    }
    return subtags;
}

bool IsTraditionalChinese(const std::vector<std::string>& subtags) {
    for (const std::string& subtag : subtags) {
        // The first deciding subtag wins: "zh-Hans-HK" is simplified though "zh-HK" is
        // traditional.
        if (subtag == "hant" || subtag == "tw" || subtag == "hk" || subtag == "mo") return true;
        if (subtag == "hans") return false;
    }
    return false;
}

}  // namespace

std::optional<std::string> LanguageCode::FromTag(std::string_view tag) {
    const auto subtags = Subtags(tag);
    const std::string& primary = subtags.front();
    const bool letters = std::all_of(primary.begin(), primary.end(),
                                     [](unsigned char c) { return std::isalpha(c) != 0; });
    // The length check turns away the "C" locale and empty tags.
    if (primary.size() < 2 || primary.size() > 3 || !letters) return std::nullopt;
    if (primary == "zh") return IsTraditionalChinese(subtags) ? "zh-Hant" : "zh-Hans";
    return primary;
}

std::string LanguageCode::FromPreferredTags(const std::vector<std::string>& tags) {
    for (const std::string& tag : tags) {
        // Unusable tags are passed over, so "C" followed by "ru_RU" gives "ru".
        if (auto code = FromTag(tag)) return *code;
    }
    return std::string(Fallback);
}

}  // namespace platform
