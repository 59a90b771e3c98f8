#include "platform/sdk/RemoteConfigStore.h"

#include <system_error>

#include "platform/base/FileWrite.h"
#include "platform/base/JsonText.h"
#include "platform/base/Log.h"
#include "platform/base/ReplacedFile.h"

namespace platform {
namespace {

// The valid values of FILE, or nothing (reported) when the file cannot be
// read, is not JSON or is not a JSON object.
std::optional<RemoteConfig> ReadConfig(const std::filesystem::path& file) {
    // Messages never quote the text, which may be a secret.
    const JsonParse parsed = ReadJsonFile(file);
    if (!parsed.Ok()) {
        Log::Error("remote configuration {} {}", file.string(), parsed.error);
        return std::nullopt;
    }
    const nlohmann::json& document = parsed.document;
    if (!document.is_object()) {
        Log::Error("remote configuration {}: expected a JSON object, found {}", file.string(), document.type_name());
        return std::nullopt;
    }
    return RemoteConfig::FromJson(document, file.string());
}

void Remember(const RemoteConfig& config, const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (const std::string failed = ReplaceWholeFile(file, config.ToJson().dump(2) + "\n"); !failed.empty()) {
        Log::Error("remote configuration: {} {}", file.string(), failed);
        return;
    }
    KeepReplacedFile(file);
}

}  // namespace

RemoteConfig RemoteConfigStore::Load(const std::filesystem::path& dataDir,
                                     const std::optional<std::filesystem::path>& givenFile) {
    const std::filesystem::path remembered = dataDir / FileName;
    // A run killed while remembering leaves its temporary; nothing reads it.
    std::error_code staleError;
    std::filesystem::remove(TemporaryFor(remembered), staleError);
    if (givenFile) {
        if (auto config = ReadConfig(*givenFile)) {
            Remember(*config, remembered);
            Log::Info("remote configuration from {}: {} values", givenFile->string(), config->Size());
            return std::move(*config);
        }
        Log::Warning("remote configuration: {} ignored; using the remembered values", givenFile->string());
    }
    std::error_code error;
    if (!std::filesystem::exists(remembered, error)) return {};
    auto config = ReadConfig(remembered);
    if (!config) return {};
    Log::Info("remote configuration remembered in {}: {} values", remembered.string(), config->Size());
    return std::move(*config);
}

}  // namespace platform
