// ContentSceneSource: scenes for the runtime's SceneManager, from content/scenes/<Name>.json.
//
//   ContentSceneSource scenes(catalogue);
//   runtime.Scenes().SetSceneSource(&scenes);
//   runtime.Scenes().LoadSceneAsync("Game");   // content/scenes/Game.json
//
// The scene file loads through the catalogue like any template (so its art is
// read on the worker); when it is ready its roots are built with every
// reference wired and handed to the scene manager, which swaps them in as the
// active scene. The scene file's template is released at that moment: the
// scene's objects hold what they use. A missing or broken scene file fails
// the scene load, with the reason in the log.
//
// Depends on: ContentCatalogue, Instantiate, runtime/SceneManager.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/SceneManager.h"

namespace platform {

class ContentCatalogue;

class ContentSceneSource final : public SceneSource {
public:
    explicit ContentSceneSource(ContentCatalogue& catalogue) : catalogue_(catalogue) {}

    std::unique_ptr<PendingScene> BeginLoad(const std::string& name) override;

private:
    ContentCatalogue& catalogue_;
};

}  // namespace platform
