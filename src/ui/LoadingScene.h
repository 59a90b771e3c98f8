// LoadingScene: the component of the loading scene that opens the game.
//
// Every frame it asks the publisher SDK whether it is initialised; the first
// frame it is, it starts loading the scene "Game" asynchronously. The new
// scene replaces the loading scene; the loading screen's progress bar
// survives the change and fades out by itself. The load starts once.
//
// Depends on: the SDK's SdkInitialization, the runtime's scene manager.
#pragma once

#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/SceneManager.h"
#include "platform/sdk/SdkInitialization.h"

namespace rubout {

class LoadingScene : public platform::Component {
public:
    static constexpr const char* GameScene = "Game";

    // Set in the scene.
    platform::SdkInitialization* sdk = nullptr;

    // The load of the scene "Game"; empty until it is started.
    std::shared_ptr<const platform::SceneLoad> loading;

protected:
    void OnUpdate() override;

private:
    void GotoGame();
};

}  // namespace rubout
