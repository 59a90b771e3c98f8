// LocalizedTexts: the publisher SDK's localized texts, by identifier.
//
// What it offers: Load reads CONTENT_ROOT/localization/<language>.json for
// the device language ("ru", "zh-Hans", the codes of LanguageCode) and
// localization/en.json, each a JSON object of id -> text:
//   { "level_label": "Level", "stage_01_task": "Find the sun" }
// A lookup tries the language's table, then the English one, then answers
// with the id itself. A language without a file of its own plays in
// English, which is no fault; a file that cannot be parsed, is not an
// object, or holds a value that is not a string is reported at error level
// (naming the file and the id) and what is valid in it is kept.
//
// Blocking file work on two tiny files: the composition root loads it once,
// before the first frame. Lookups are main-thread reads of the two tables.
//
// Depends on: LocalizedTextSource, Log, nlohmann-json, the file system.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/sdk/LocalizedTextSource.h"

namespace platform {

class LocalizedTexts : public LocalizedTextSource {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view Folder = "localization";
    static constexpr std::string_view English = "en";

    LocalizedTexts() = default;
    LocalizedTexts(Table language, Table english) : language_(std::move(language)), english_(std::move(english)) {}

    static LocalizedTexts Load(const std::filesystem::path& contentRoot, std::string_view language);

    std::string GetLocalizedText(std::string_view id) const override;
    bool HasLocalizedText(std::string_view id) const override;

private:
    Table language_;
    Table english_;
};

}  // namespace platform
