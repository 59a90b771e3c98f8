#include "platform/content/ContentCatalogue.h"

#include <fmt/format.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/base/Log.h"
#include "platform/content/ContentError.h"
#include "platform/content/LoadBatch.h"
#include "platform/content/PrefabAsset.h"

namespace platform {

ContentCatalogue::ContentCatalogue(std::vector<std::filesystem::path> roots, const ComponentRegistry& registry,
                                   const SharedAssets& shared)
    : roots_(std::move(roots)), registry_(registry), shared_(shared) {
    loaders_.Register<PrefabAsset>([this](AssetContext& context) {
        return PrefabAsset::Load(context.Path(), context.Data().Json(), registry_, shared_, context.Dependencies());
    });
}

ContentCatalogue::~ContentCatalogue() = default;

void ContentCatalogue::Initialize() {
    if (initializeStarted_) return;
    initializeStarted_ = true;
    worker_.Post([this] {
        index_ = ContentIndex::Build(roots_, [this](float share) { initProgress_ = share; });
        Log::Info("content indexed: {} files", index_.FileCount());
        initialized_ = true;
    });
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
    op->batch = std::make_unique<LoadBatch>(op->path, cache_, loaders_);
    worker_.Post([this, op] {
        if (!op->released) {
            try {
                op->batch->ReadFiles(index_, decoders_, op->progress);
            } catch (const std::exception& e) {
                op->readError = e.what();
            }
        }
        op->filesRead = true;
    });
    inFlight_.push_back(op);
    return LoadHandle(op);
}

void ContentCatalogue::Pump() {
    for (const auto& op : inFlight_)
        if (!op->released && op->filesRead) Complete(*op);
    std::erase_if(inFlight_, [](const auto& op) { return op->released || op->done; });
}

void ContentCatalogue::Complete(LoadOperation& op) {
    try {
        if (!op.readError.empty()) throw ContentError(op.readError);
        op.result = std::static_pointer_cast<const PrefabAsset>(op.batch->Provide(op.path, typeid(PrefabAsset)));
    } catch (const std::exception& e) {
        // Template faults already start with the address; file faults may not.
        const std::string detail = e.what();
        op.error = detail.starts_with(op.path) ? detail : fmt::format("cannot load '{}': {}", op.path, detail);
        Log::Error("{}", op.error);
    }
    // The decoded files are not needed once the assets are made.
    op.batch.reset();
    op.done = true;
}

void ContentCatalogue::Release(LoadHandle& handle) {
    if (handle.op_) {
        handle.op_->released = true;
        handle.op_->result.reset();
    }
    handle.op_.reset();
}

void ContentCatalogue::UnloadUnusedAssets() { cache_.DropExpired(); }

void ContentCatalogue::Collect() {
    UnloadUnusedAssets();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace platform
