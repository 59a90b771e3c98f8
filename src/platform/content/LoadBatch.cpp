/*
 * Reads a file and the files it mentions through a spreading set of worker jobs, then turns them
 * into assets on request. Each ReadOne counts newly found paths in filesPending_ under the mutex
 * before posting their jobs, so the count reaches zero once, and the job that brings it there runs
 * done. Provide looks at files_ and unreadable_ without the mutex, so it must wait until done has
 * run. Finish comes last, since it drops the file data Provide works from.
 */
#include "platform/content/LoadBatch.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/content/ContentError.h"

namespace platform {

LoadBatch::LoadBatch(std::string path, AssetCache& cache, const AssetLoaders& loaders, ArtDecoding art)
    : path_(std::move(path)), cache_(cache), loaders_(loaders), art_(std::move(art)) {}

void LoadBatch::ReadFiles(std::shared_ptr<const Reading> reading) {
    if (!reading->index.Find(path_)) {
        readError_ = fmt::format("no content at '{}'", path_);
        reading->done();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        seen_.insert(path_);
        filesPending_ = 1;
    }
    ReadOne(reading, path_);
}

void LoadBatch::ReadOne(const std::shared_ptr<const Reading>& reading, const std::string& path) {
    std::optional<AssetData> data;
    std::string failure;
    bool fatal = false;
    DecodeOptions image{.svgScale = art_.svgScale, .rows = RowOrder::BottomFirst, .budget = art_.budget};
    ArtKeeping keeping = ArtKeeping::Always;
    {
        // Art is posted only after the JSON file naming it is in probed_ and keepings_.
        std::lock_guard lock(mutex_);
        // A path present in both sets is probed and stays at Always; keepings_ is looked at only
        // for the others.
        if (probed_.contains(path)) {
            image.probe = art_.probePixels;
        } else if (const auto keep = keepings_.find(path); keep != keepings_.end()) {
            keeping = keep->second;
        }
    }
    // A cancelled job skips the read but still goes through the counting below; otherwise
    // filesPending_ would not reach zero and done would not run.
    if (!reading->cancelled) {
        try {
            data = AssetData::Read(path, *reading->index.Find(path), reading->decoders, image, keeping);
        } catch (const ContentError& e) {
            failure = e.what();
            // A ContentError ends the load only when it concerns the requested file. The handler
            // below treats other exceptions as fatal whichever file raised them.
            fatal = path == path_;
        } catch (const std::exception& e) {
            failure = e.what();
            fatal = true;
        }
    }
    std::vector<std::string> strings, probed;
    ArtKeepings keepings;
    if (data) data->CollectStrings(strings);
    if (data && data->IsJson() && art_.findProbedArt) art_.findProbedArt(data->Json(), probed);
    if (data && data->IsJson() && art_.keepArt) art_.keepArt(data->Json(), keepings);

    std::vector<std::string> found;
    bool last = false;
    {
        std::lock_guard lock(mutex_);
        probed_.insert(probed.begin(), probed.end());
        for (const auto& [art, keep] : keepings) {
            const auto [known, added] = keepings_.emplace(art, keep);
            // The greater value wins, so the merged entry does not depend on which JSON file was
            // read first.
            if (!added) known->second = std::max(known->second, keep);
        }
        // Strings the index does not know are plain text. Inserting into seen_ is also the
        // duplicate test, so a path named by several files, or by a cycle of files, is read once.
        for (std::string& mentioned : strings)
            if (reading->index.Find(mentioned) && seen_.insert(mentioned).second) found.push_back(std::move(mentioned));
        // Raised before this job takes itself off: a first file that finds three others moves the
        // count 1, 4, 3, so last stays false until they finish.
        filesPending_ += found.size();
        if (data) {
            files_.emplace(path, std::move(*data));
        } else if (fatal) {
            if (readError_.empty()) readError_ = failure;
        } else if (!failure.empty()) {
            // Only a fault if some field really asks for it as an asset.
            unreadable_.emplace(path, failure);
        }
        // Failed and skipped files count too. With 1 file done of 4 known, progress is 0.225; it
        // can drop when a file names many new ones.
        ++filesDone_;
        // The last tenth is the main thread's: uploads and the test build.
        reading->progress = 0.9f * static_cast<float>(filesDone_) / static_cast<float>(seen_.size());
        last = --filesPending_ == 0;
    }
    // Posted outside the lock, because ReadOne takes the same mutex. Each job holds a shared_ptr
    // to the batch and so keeps it alive.
    for (std::string& next : found)
        reading->post([self = shared_from_this(), reading, next = std::move(next)] { self->ReadOne(reading, next); });
    if (last) reading->done();
}

std::shared_ptr<void> LoadBatch::Provide(const std::string& path, std::type_index type) {
    const AssetKey key{path, type};
    if (std::shared_ptr<void> alive = cache_.Find(key)) return alive;
    if (const auto broken = unreadable_.find(path); broken != unreadable_.end()) throw ContentError(broken->second);
    const auto file = files_.find(path);
    if (file == files_.end()) throw ContentError(fmt::format("no content at '{}'", path));
    // making_ holds the keys whose loaders are still running. If A's loader asks for B and B's
    // asks for A again, the second insert of A fails here instead of recursing without end.
    if (!making_.insert(key).second) throw ContentError(fmt::format("'{}' refers back to itself", path));

    std::shared_ptr<void> asset;
    try {
        AssetContext context(file->second, *this);
        asset = loaders_.Load(type, context);
    } catch (...) {
        // Without this, a later request for the key would report a cycle instead of the real
        // failure.
        making_.erase(key);
        throw;
    }
    making_.erase(key);
    if (asset) {
        cache_.Insert(key, asset);
        made_.push_back(asset);
    }
    return asset;
}

void LoadBatch::Finish() {
    std::lock_guard lock(mutex_);
    files_.clear();
    made_.clear();
}

std::shared_ptr<void> LoadBatch::ProvideInline(const nlohmann::json& description, std::type_index type) {
    const AssetKey key = InlineAssetKey(description, type);
    if (std::shared_ptr<void> alive = cache_.Find(key)) return alive;
    std::shared_ptr<void> asset = loaders_.LoadInline(type, description, *this);
    if (asset) cache_.Insert(key, asset);
    return asset;
}

}  // namespace platform
