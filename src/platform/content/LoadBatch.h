// LoadBatch: the files of one load, read on the workers, made into assets on the main thread.
//
// Worker half (ReadFiles): reads the requested file, then every file whose
// content path appears as a string in a JSON file already read, transitively:
// a prefab's art, its materials and their textures, its sub-prefabs. Nothing
// else is needed to know what a template uses, and on-demand references
// (AssetReference addresses, written without ".json") are not paths of files,
// so they are left for later. Each file is a job of its own, so a stage's art
// decodes on every worker at once; what the batch holds at the end does not
// depend on the order the jobs ran in. Art is posted after the JSON file that
// names it, so the art's keeping rule (ArtDecoding::keepArt) has said by
// then whether it is decoded or only measured until its first draw (when
// two files disagree, the one read first may decide; either way the art is
// there when drawn).
//
// Main half (Provide): makes the asset a reader asks for from the file read
// for it, through the type's loader, sharing any copy still alive in the
// cache. A template that names itself, directly or through others, fails.
// The batch holds what it made until it goes, so a loader that took its
// file's decoded pixels (a texture) is never asked to make it twice.
//
// Depends on: AssetData, AssetLoaders, AssetCache, ContentIndex.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "platform/content/AssetCache.h"
#include "platform/content/AssetData.h"
#include "platform/content/AssetLoaders.h"
#include "platform/content/AssetProvider.h"
#include "platform/content/ContentIndex.h"

namespace platform {

class LoadBatch final : public AssetProvider, public std::enable_shared_from_this<LoadBatch> {
public:
    // Hands a job to the workers.
    using PostJob = std::function<void(std::function<void()>)>;
    // What the reading jobs share; everything in it outlives them.
    struct Reading {
        const ContentIndex& index;
        const FileDecoders& decoders;
        PostJob post;
        std::atomic<float>& progress;
        // Set when nobody wants the load any more: files not started are skipped.
        const std::atomic<bool>& cancelled;
        // Runs once, on the worker that finished the last file.
        std::function<void()> done;
    };

    // PATH is the content path of the file the load is for; ART says how
    // its images are decoded. Made by std::make_shared: its reading jobs hold it.
    LoadBatch(std::string path, AssetCache& cache, const AssetLoaders& loaders, ArtDecoding art = {});

    // Worker threads: reads PATH's file, then each file it mentions as a job
    // of its own. When PATH itself cannot be read, ReadError says why; other
    // files that fail are left out, and fail when asked for. Progress goes
    // to 0.9 as files are read (of the files known so far).
    void ReadFiles(std::shared_ptr<const Reading> reading);
    // Once done has run: empty, or why the load's own file could not be read.
    const std::string& ReadError() const { return readError_; }

    // Main thread.
    std::shared_ptr<void> Provide(const std::string& path, std::type_index type) override;
    std::shared_ptr<void> ProvideInline(const nlohmann::json& description, std::type_index type) override;
    // Main thread, once the load is complete: the files read and the assets
    // made are let go.
    void Finish();

private:
    void ReadOne(const std::shared_ptr<const Reading>& reading, const std::string& path);

    std::string path_;
    AssetCache& cache_;
    const AssetLoaders& loaders_;
    const ArtDecoding art_;
    std::map<std::string, AssetData> files_;
    std::vector<std::shared_ptr<void>> made_;
    std::map<std::string, std::string> unreadable_;  // path -> why
    std::string readError_;
    // Guards the reading's state while jobs run: the maps above, and these.
    std::mutex mutex_;
    std::set<std::string> seen_;
    std::set<std::string> probed_;  // art whose alpha a JSON file read so far wants probed
    ArtKeepings keepings_;          // what the JSON files read so far want done with their art
    std::size_t filesDone_ = 0;
    std::size_t filesPending_ = 0;
    std::set<AssetKey> making_;
};

}  // namespace platform
