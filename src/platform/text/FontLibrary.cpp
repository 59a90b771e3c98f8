/*
 * Reads the manifest once, at construction, and then hands out shared fonts by name. Get tries
 * opened_ first, then assets_, the regional variant before the plain name. The new font is kept
 * under the name asked for, and opened_ shares its ownership, so it lives at least as long as the
 * library.
 */
#include "platform/text/FontLibrary.h"

#include "platform/base/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <utility>

namespace platform {

FontLibrary::FontLibrary(const std::filesystem::path& contentRoot, std::string language,
                         const std::filesystem::path& fontFiles)
    : folders_{contentRoot / "fonts"}, language_(std::move(language)) {
    if (!fontFiles.empty()) folders_.push_back(fontFiles);
    const auto manifest = folders_.front() / "fonts.json";
    std::ifstream in(manifest);
    if (!in) {
        Log::Error("font manifest {} cannot be read", manifest.string());
        return;
    }
    try {
        const auto manifestJson = nlohmann::json::parse(in);
        for (const auto& entry : manifestJson.items())
            assets_[entry.key()] = FontAsset{entry.value().get<std::vector<std::string>>()};
    } catch (const nlohmann::json::exception& e) {
        Log::Error("font manifest {} is broken: {}", manifest.string(), e.what());
        // An entry of the wrong type throws midway; the ones already stored go too.
        assets_.clear();
    }
}

std::shared_ptr<Font> FontLibrary::Get(std::string_view name) {
    if (auto found = opened_.find(name); found != opened_.end()) return found->second;
    // Without a language, end() stands for "no variant", so the plain lookup below serves both
    // cases.
    auto asset = language_.empty() ? assets_.end() : assets_.find(std::string(name) + "@" + language_);
    if (asset == assets_.end()) asset = assets_.find(name);
    if (asset == assets_.end()) {
        Log::Error("unknown font asset \"{}\"", name);
        return nullptr;
    }
    auto font = std::make_shared<Font>(folders_, asset->second);
    opened_.emplace(std::string(name), font);
    return font;
}

}  // namespace platform
