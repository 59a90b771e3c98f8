/*
 * Reads the player's texts from one JSON table per language and looks them up by id. Load fills
 * two tables, the device language's and the English one, and lookups try them in that order. When
 * the language is English or has no file, the first table stays empty and lookups fall through to
 * the second.
 */
#include "platform/sdk/LocalizedTexts.h"

#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/base/JsonText.h"
#include "platform/base/Log.h"

namespace platform {
namespace {

std::filesystem::path TableFile(const std::filesystem::path& contentRoot, std::string_view language) {
    return contentRoot / LocalizedTexts::Folder / (std::string(language) + ".json");
}

// The strings of FILE; what is broken is reported and left out.
LocalizedTexts::Table ReadTable(const std::filesystem::path& file) {
    LocalizedTexts::Table table;
    const JsonParse parsed = ReadJsonFile(file);
    if (!parsed.Ok()) {
        Log::Error("localized texts {} {}", file.string(), parsed.error);
        return table;
    }
    const nlohmann::json& document = parsed.document;
    if (!document.is_object()) {
        Log::Error("localized texts {}: expected an object of id -> text", file.string());
        return table;
    }
    for (const auto& [id, text] : document.items()) {
        if (text.is_string()) {
            table.emplace(id, text.get<std::string>());
        } else {
            Log::Error("localized texts {}: the text of '{}' is not a string", file.string(), Log::Clip(id));
        }
    }
    return table;
}

}  // namespace

LocalizedTexts LocalizedTexts::Load(const std::filesystem::path& contentRoot, std::string_view language) {
    Table english = ReadTable(TableFile(contentRoot, English));
    // English goes in the second slot even as the device language, so en.json is read and held
    // once.
    if (language == English) return LocalizedTexts({}, std::move(english));
    const std::filesystem::path own = TableFile(contentRoot, language);
    std::error_code error;
    // Tested before reading, because ReadTable would report an absent file as an error. With the
    // error code, a failed check does not throw and counts as no file.
    if (!std::filesystem::exists(own, error)) {
        Log::Info("no texts in '{}': the texts are in English", language);
        return LocalizedTexts({}, std::move(english));
    }
    return LocalizedTexts(ReadTable(own), std::move(english));
}

std::string LocalizedTexts::GetLocalizedText(std::string_view id) const {
    // Pointers, so the loop copies neither table. An entry whose text is empty still counts as
    // found.
    for (const Table* table : {&language_, &english_}) {
        if (const auto found = table->find(id); found != table->end()) return found->second;
    }
    return std::string(id);
}

bool LocalizedTexts::HasLocalizedText(std::string_view id) const {
    return language_.contains(id) || english_.contains(id);
}

}  // namespace platform
