#include "platform/content/LoadBatch.h"

#include <fmt/format.h>

#include <deque>

#include "platform/content/ContentError.h"

namespace platform {

LoadBatch::LoadBatch(std::string path, AssetCache& cache, const AssetLoaders& loaders)
    : path_(std::move(path)), cache_(cache), loaders_(loaders) {}

void LoadBatch::ReadFiles(const ContentIndex& index, const FileDecoders& decoders, std::atomic<float>& progress) {
    if (!index.Find(path_)) throw ContentError(fmt::format("no content at '{}'", path_));
    std::deque<std::string> queue{path_};
    std::set<std::string> seen{path_};
    std::size_t read = 0;
    while (!queue.empty()) {
        const std::string path = std::move(queue.front());
        queue.pop_front();
        try {
            AssetData data = AssetData::Read(path, *index.Find(path), decoders);
            std::vector<std::string> strings;
            data.CollectStrings(strings);
            for (std::string& mentioned : strings)
                if (index.Find(mentioned) && seen.insert(mentioned).second) queue.push_back(std::move(mentioned));
            files_.emplace(path, std::move(data));
        } catch (const ContentError& e) {
            if (path == path_) throw;
            // Only a fault if some field really asks for it as an asset.
            unreadable_.emplace(path, e.what());
        }
        ++read;
        // The last tenth is the main thread's: uploads and the test build.
        progress = 0.9f * static_cast<float>(read) / static_cast<float>(read + queue.size());
    }
}

std::shared_ptr<void> LoadBatch::Provide(const std::string& path, std::type_index type) {
    const AssetKey key{path, type};
    if (std::shared_ptr<void> alive = cache_.Find(key)) return alive;
    if (const auto broken = unreadable_.find(path); broken != unreadable_.end()) throw ContentError(broken->second);
    const auto file = files_.find(path);
    if (file == files_.end()) throw ContentError(fmt::format("no content at '{}'", path));
    if (!making_.insert(key).second) throw ContentError(fmt::format("'{}' refers back to itself", path));

    std::shared_ptr<void> asset;
    try {
        AssetContext context(file->second, *this);
        asset = loaders_.Load(type, context);
    } catch (...) {
        making_.erase(key);
        throw;
    }
    making_.erase(key);
    if (asset) cache_.Insert(key, asset);
    return asset;
}

std::shared_ptr<void> LoadBatch::ProvideInline(const nlohmann::json& description, std::type_index type) {
    const AssetKey key = InlineAssetKey(description, type);
    if (std::shared_ptr<void> alive = cache_.Find(key)) return alive;
    std::shared_ptr<void> asset = loaders_.LoadInline(type, description, *this);
    if (asset) cache_.Insert(key, asset);
    return asset;
}

}  // namespace platform
