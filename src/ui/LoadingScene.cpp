/*
 * Polls the SDK and starts the game scene's load once; the stored handle blocks repeats.
 */
#include "ui/LoadingScene.h"

#include "platform/runtime/Runtime.h"

namespace rubout {

void LoadingScene::OnUpdate() {
    if (sdk && sdk->IsInitialized() && !loading) GotoGame();
}

void LoadingScene::GotoGame() { loading = platform::Runtime::Get().Scenes().LoadSceneAsync(GameScene); }

}  // namespace rubout
