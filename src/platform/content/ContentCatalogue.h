// ContentCatalogue: the game's content, loaded on demand without blocking a frame.
//
// What it is for: templates (prefabs and scene files) and the assets they
// name are loaded by address, read and decoded off the main thread, finished
// and handed out on it.
//
// Offers:
//   - content roots (the game's is <build>/content, a copy of the repo's
//     content/), indexed on the worker: Initialize, InitializationProgress,
//     IsInitialized. A load before initialisation waits for the index.
//   - LoadAsync(address or AssetReference) -> LoadHandle. An address is the
//     content path without or with ".json" ("stages/Stage12").
//   - Pump(): the engine calls it once per frame on the main thread, before
//     the runtime's logic phases, so a load that completes there resumes its
//     awaiting routine in the same frame. It uploads, test-builds the
//     template and completes the handle; a broken template is a failed load,
//     logged with its address, never a crash. After a load completes, the
//     heap its decoding left is handed back to the system.
//   - Release(handle); UnloadUnusedAssets() drops the cache entries of assets
//     nothing holds any more; Collect() is the forced collection.
//   - RegisterLoader<T> / RegisterInlineLoader<T>: how a module's asset type
//     is made from a file, or from a description inside a field.
//
// Threads: a pool of workers reads files, parses JSON and decodes images,
// the files of one load side by side, and several loads at once (a load
// asked for before the index is built starts once it is); the decodes share
// a budget of memory, so big art takes turns (DecodeBudget). Two loads of the
// same template that overlap share one reading. GPU uploads and object
// creation happen in Pump on the main thread. Every public call belongs on
// the main thread.
//
// Depends on: ComponentRegistry, SharedAssets, PrefabAsset, LoadHandle,
// LoadBatch, ContentIndex, AssetCache, AssetLoaders, WorkerPool, Log.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/AssetCache.h"
#include "platform/content/AssetLoaders.h"
#include "platform/content/AssetReference.h"
#include "platform/content/ContentIndex.h"
#include "platform/content/LoadHandle.h"
#include "platform/content/WorkerPool.h"
#include "platform/image/DecodeBudget.h"

namespace platform {

class ComponentRegistry;
class SharedAssets;

class ContentCatalogue {
public:
    // REGISTRY and SHARED must outlive the catalogue and every template it loads.
    ContentCatalogue(std::vector<std::filesystem::path> roots, const ComponentRegistry& registry,
                     const SharedAssets& shared);
    ~ContentCatalogue();
    ContentCatalogue(const ContentCatalogue&) = delete;
    ContentCatalogue& operator=(const ContentCatalogue&) = delete;

    template <class T>
    void RegisterLoader(AssetLoaders::Loader<T> load) {
        loaders_.Register<T>(std::move(load));
    }
    template <class T>
    void RegisterInlineLoader(AssetLoaders::InlineLoader<T> load) {
        loaders_.RegisterInline<T>(std::move(load));
    }
    // Files with EXTENSION (".ogg") are decoded by DECODE on the worker; the
    // type's loader finds the result in AssetData::Decoded. Register decoders
    // before the first load: the worker reads them without a lock.
    void RegisterFileDecoder(std::string extension, FileDecoder decode) {
        decoders_[std::move(extension)] = std::move(decode);
    }
    // The share of their authored size that SVGs of loads started from now
    // on rasterise at: what the screen draws them at, kept within (0, 1].
    void SetArtScale(float scale);
    float ArtScale() const { return art_.svgScale; }
    // Art follows the screen: RULE gives the art scale for a screen of
    // WIDTH x HEIGHT pixels. FollowScreen (the engine calls it every frame)
    // sets it, and when it differs from the scale the live art was made at
    // by more than RescaleFactor either way, calls every ON_RESCALE hook (the
    // texture loader's rasterises its live SVGs anew at the new scale).
    static constexpr float RescaleFactor = 1.25f;
    void SetArtScaleRule(std::function<float(int width, int height)> rule) { artScaleRule_ = std::move(rule); }
    void FollowScreen(int width, int height);
    void OnArtRescaled(std::function<void(float scale)> hook) { rescaleHooks_.push_back(std::move(hook)); }
    // Calls VISIT with every live asset of type T.
    template <class T>
    void ForEachAlive(const std::function<void(T&)>& visit) const {
        cache_.ForEachAlive<T>(typeid(T), visit);
    }
    // Art that FIND_ART names in a JSON file of a load keeps the alpha of
    // PIXELS of its authored-size raster (Texture::Probe). Set it before the
    // first load, like the decoders.
    void SetAlphaProbe(decltype(ArtDecoding::findProbedArt) findArt, decltype(ArtDecoding::probePixels) pixels) {
        art_.findProbedArt = std::move(findArt);
        art_.probePixels = std::move(pixels);
    }

    // What becomes of the art each JSON file of a load names (ArtKeeping):
    // by default every file is decoded with its template and kept while the
    // template lives. Set it before the first load, like the decoders.
    void SetArtKeeping(decltype(ArtDecoding::keepArt) keepArt) { art_.keepArt = std::move(keepArt); }
    // For a module's own background work (on-demand art decodes): JOB runs
    // on a worker; HOOK runs at the start of every Pump; CLOSE runs when the
    // catalogue goes, before its workers do (work posted later is lost).
    void PostBackgroundWork(std::function<void()> job) { workers_.Post(std::move(job)); }
    void OnPump(std::function<void()> hook) { pumpHooks_.push_back(std::move(hook)); }
    void OnClose(std::function<void()> hook) { closeHooks_.push_back(std::move(hook)); }

    // Starts indexing the content roots; calling it again does nothing.
    void Initialize();
    float InitializationProgress() const { return initProgress_; }
    bool IsInitialized() const { return initialized_; }

    LoadHandle LoadAsync(std::string_view address);
    LoadHandle LoadAsync(const AssetReference& reference) { return LoadAsync(reference.address); }

    void Pump();
    // Blocks until the worker has read and decoded everything asked so far,
    // so that the next Pump completes those loads. For fixed-step runs, which
    // must take the same frames every time.
    void FinishBackgroundWork() { workers_.WaitUntilIdle(); }

    // The handle (and its copies) no longer holds the template. Releasing an
    // empty or released handle does nothing.
    void Release(LoadHandle& handle);
    void UnloadUnusedAssets();
    // Unused assets dropped, and freed heap handed back to the system.
    void Collect();

    // For memory checks: cache entries and loads not yet completed.
    std::size_t CachedAssetCount() const { return cache_.EntryCount(); }
    std::size_t LoadsInFlight() const { return inFlight_.size(); }

    // "stages/Stage12" -> "stages/Stage12.json".
    static std::string ContentPathOf(std::string_view address);

private:
    std::shared_ptr<LoadJob> StartJob(const std::string& path);
    // Runs JOB on the workers once the content is indexed.
    void PostOnceIndexed(std::function<void()> job);
    // Makes the template of a job whose files are read and hands it to every
    // load that still waits for it.
    void Complete(const std::string& path, const LoadJob& job);
    static void TrimHeap();

    std::vector<std::filesystem::path> roots_;
    const ComponentRegistry& registry_;
    const SharedAssets& shared_;
    AssetLoaders loaders_;
    FileDecoders decoders_;
    ArtDecoding art_;
    std::function<float(int, int)> artScaleRule_;
    std::vector<std::function<void(float)>> rescaleHooks_;
    std::vector<std::function<void()>> pumpHooks_, closeHooks_;
    AssetCache cache_;
    ContentIndex index_;  // written once by the worker, before initialized_
    std::atomic<float> initProgress_{0};
    std::atomic<bool> initialized_{false};
    bool initializeStarted_ = false;
    std::vector<std::shared_ptr<LoadOperation>> inFlight_;
    // The readings under way, by content path; each is wanted by a load of inFlight_.
    std::map<std::string, std::shared_ptr<LoadJob>> jobs_;
    std::mutex indexMutex_;
    std::vector<std::function<void()>> waitingForIndex_;  // guarded by indexMutex_
    DecodeBudget decodeBudget_;
    WorkerPool workers_;  // last: joined before anything its jobs touch goes
};

}  // namespace platform
