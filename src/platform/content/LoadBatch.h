// LoadBatch: the files of one load, read on the worker, made into assets on the main thread.
//
// Worker half (ReadFiles): reads the requested file, then every file whose
// content path appears as a string in a JSON file already read, transitively:
// a prefab's art, its materials and their textures, its sub-prefabs. Nothing
// else is needed to know what a template uses, and on-demand references
// (AssetReference addresses, written without ".json") are not paths of files,
// so they are left for later.
//
// Main half (Provide): makes the asset a reader asks for from the file read
// for it, through the type's loader, sharing any copy still alive in the
// cache. A template that names itself, directly or through others, fails.
//
// Depends on: AssetData, AssetLoaders, AssetCache, ContentIndex.
#pragma once

#include <atomic>
#include <map>
#include <set>
#include <string>

#include "platform/content/AssetCache.h"
#include "platform/content/AssetData.h"
#include "platform/content/AssetLoaders.h"
#include "platform/content/AssetProvider.h"
#include "platform/content/ContentIndex.h"

namespace platform {

class LoadBatch final : public AssetProvider {
public:
    // PATH is the content path of the file the load is for.
    LoadBatch(std::string path, AssetCache& cache, const AssetLoaders& loaders);

    // Worker thread. Throws ContentError when PATH itself cannot be read;
    // other files that fail are left out, and fail when asked for.
    void ReadFiles(const ContentIndex& index, const FileDecoders& decoders, std::atomic<float>& progress);

    // Main thread.
    std::shared_ptr<void> Provide(const std::string& path, std::type_index type) override;
    std::shared_ptr<void> ProvideInline(const nlohmann::json& description, std::type_index type) override;

private:
    std::string path_;
    AssetCache& cache_;
    const AssetLoaders& loaders_;
    std::map<std::string, AssetData> files_;
    std::map<std::string, std::string> unreadable_;  // path -> why
    std::set<AssetKey> making_;
};

}  // namespace platform
