#include "platform/content/ContentCatalogue.h"

#include <fmt/format.h>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/base/Log.h"
#include "platform/content/ContentError.h"
#include "platform/content/LoadBatch.h"
#include "platform/content/PrefabAsset.h"

namespace platform {
namespace {

// What the decodes running side by side may hold at once, rasters and the
// pixels kept from them together: about a stage's background (raster and
// copy) beside one erasable object's authored-size raster and its shrunk art.
constexpr std::size_t DecodeMemory = 8u << 20;

}  // namespace

ContentCatalogue::ContentCatalogue(std::vector<std::filesystem::path> roots, const ComponentRegistry& registry,
                                   const SharedAssets& shared)
    : roots_(std::move(roots)), registry_(registry), shared_(shared), decodeBudget_(DecodeMemory) {
    art_.budget = &decodeBudget_;
    loaders_.Register<PrefabAsset>([this](AssetContext& context) {
        return PrefabAsset::Load(context.Path(), context.Data().Json(), registry_, shared_, context.Dependencies());
    });
}

ContentCatalogue::~ContentCatalogue() {
    for (const auto& hook : closeHooks_) hook();
}

void ContentCatalogue::Initialize() {
    if (initializeStarted_) return;
    initializeStarted_ = true;
    workers_.Post([this] {
        index_ = ContentIndex::Build(roots_, [this](float share) { initProgress_ = share; });
        Log::Info("content indexed: {} files", index_.FileCount());
        std::vector<std::function<void()>> waiting;
        {
            std::lock_guard lock(indexMutex_);
            initialized_ = true;
            waiting.swap(waitingForIndex_);
        }
        for (auto& job : waiting) workers_.Post(std::move(job));
    });
}

void ContentCatalogue::PostOnceIndexed(std::function<void()> job) {
    {
        std::lock_guard lock(indexMutex_);
        if (!initialized_) {
            waitingForIndex_.push_back(std::move(job));
            return;
        }
    }
    workers_.Post(std::move(job));
}

std::string ContentCatalogue::ContentPathOf(std::string_view address) {
    std::string path(address);
    if (!path.ends_with(".json")) path += ".json";
    return path;
}

LoadHandle ContentCatalogue::LoadAsync(std::string_view address) {
    Initialize();
    auto op = std::make_shared<LoadOperation>(ContentPathOf(address));
    // A template still alive is shared, not read a second time.
    if (auto alive = cache_.Find({op->path, typeid(PrefabAsset)})) {
        op->result = std::static_pointer_cast<const PrefabAsset>(alive);
        op->done = true;
        return LoadHandle(op);
    }
    std::shared_ptr<LoadJob>& job = jobs_[op->path];
    if (!job) job = StartJob(op->path);
    op->job = job;
    inFlight_.push_back(op);
    return LoadHandle(op);
}

std::shared_ptr<LoadJob> ContentCatalogue::StartJob(const std::string& path) {
    auto job = std::make_shared<LoadJob>(std::make_shared<LoadBatch>(path, cache_, loaders_, art_));
    // The reading holds the job: its progress and flags outlive every file's job.
    auto reading = std::make_shared<const LoadBatch::Reading>(LoadBatch::Reading{
        index_, decoders_, [this](std::function<void()> read) { workers_.Post(std::move(read)); }, job->progress,
        job->cancelled, [job] { job->filesRead = true; }});
    PostOnceIndexed([batch = job->batch, reading] { batch->ReadFiles(reading); });
    return job;
}

void ContentCatalogue::Pump() {
    for (const auto& hook : pumpHooks_) hook();
    bool completed = false;
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        if (!it->second->filesRead) {
            ++it;
            continue;
        }
        Complete(it->first, *it->second);
        it = jobs_.erase(it);
        completed = true;
    }
    std::erase_if(inFlight_, [](const auto& op) { return op->released || op->done; });
    // The decoded files went with their jobs; the heap the decoders left
    // behind goes back to the system (a few MiB after a stage).
    if (completed) TrimHeap();
}

void ContentCatalogue::Complete(const std::string& path, const LoadJob& job) {
    std::shared_ptr<const PrefabAsset> result;
    std::string error;
    try {
        if (!job.batch->ReadError().empty()) throw ContentError(job.batch->ReadError());
        result = std::static_pointer_cast<const PrefabAsset>(job.batch->Provide(path, typeid(PrefabAsset)));
    } catch (const std::exception& e) {
        // Template faults already start with the address; file faults may not.
        const std::string detail = e.what();
        error = detail.starts_with(path) ? detail : fmt::format("cannot load '{}': {}", path, detail);
        Log::Error("{}", error);
    }
    // The worker's last job may hold the batch a while yet: what it read and
    // made goes now, so only the template keeps its assets alive.
    job.batch->Finish();
    for (const auto& op : inFlight_) {
        if (op->job.get() != &job) continue;
        op->result = result;
        op->error = error;
        op->done = true;
        // The decoded files are not needed once the assets are made.
        op->job.reset();
    }
}

void ContentCatalogue::SetArtScale(float scale) {
    art_.svgScale = scale > 0 && scale < 1 ? scale : 1.0f;
}

void ContentCatalogue::FollowScreen(int width, int height) {
    if (!artScaleRule_) return;
    const float before = art_.svgScale;
    SetArtScale(artScaleRule_(width, height));
    const float ratio = art_.svgScale / before;
    if (ratio <= RescaleFactor && ratio >= 1 / RescaleFactor) {
        // Within the factor, live art and later loads keep one scale.
        art_.svgScale = before;
        return;
    }
    Log::Info("art rescaled from {:.3f} to {:.3f} for a {} x {} screen", before, art_.svgScale, width, height);
    for (const auto& hook : rescaleHooks_) hook(art_.svgScale);
}

void ContentCatalogue::Release(LoadHandle& handle) {
    if (const std::shared_ptr<LoadOperation> op = std::move(handle.op_)) {
        op->released = true;
        op->result.reset();
        // A reading no other load waits for stops at the next file.
        if (const std::shared_ptr<LoadJob> job = std::move(op->job)) {
            const bool wanted = std::ranges::any_of(inFlight_, [&](const auto& other) { return other->job == job; });
            if (!wanted) {
                job->cancelled = true;
                jobs_.erase(op->path);
            }
        }
    }
}

void ContentCatalogue::UnloadUnusedAssets() { cache_.DropExpired(); }

void ContentCatalogue::Collect() {
    UnloadUnusedAssets();
    TrimHeap();
}

void ContentCatalogue::TrimHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace platform
