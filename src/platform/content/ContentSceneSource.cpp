/*
 * Loads scenes as content templates. BeginLoad starts the load, the pending scene reports on its
 * handle, and TakeRoots turns the finished template into detached objects.
 */
#include "platform/content/ContentSceneSource.h"

#include "platform/content/ContentCatalogue.h"
#include "platform/content/ContentError.h"
#include "platform/content/Instantiate.h"

namespace platform {
namespace {

class PendingContentScene final : public PendingScene {
public:
    PendingContentScene(ContentCatalogue& catalogue, LoadHandle handle)
        : catalogue_(catalogue), handle_(std::move(handle)) {}
    // Covers a scene dropped before TakeRoots; after it, the handle is already released and this
    // does nothing.
    ~PendingContentScene() override { catalogue_.Release(handle_); }

    bool IsReady() override { return handle_.IsDone(); }
    float Progress() override { return handle_.Progress(); }

    std::vector<std::unique_ptr<SceneObject>> TakeRoots() override {
        // A failed load also counts as done, so its error surfaces here.
        if (!handle_.Succeeded()) throw ContentError(handle_.Error());
        auto roots = InstantiateDetached(handle_.Asset());
        catalogue_.Release(handle_);
        return roots;
    }

private:
    ContentCatalogue& catalogue_;
    LoadHandle handle_;
};

}  // namespace

std::unique_ptr<PendingScene> ContentSceneSource::BeginLoad(const std::string& name) {
    // "Stage12" loads "scenes/Stage12.json".
    return std::make_unique<PendingContentScene>(catalogue_, catalogue_.LoadAsync("scenes/" + name));
}

}  // namespace platform
