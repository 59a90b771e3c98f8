/*
 * Looks the background up afresh each frame and gives it the camera's current view as its fill
 * area. Nothing is cached, so a new stage or a resized window is picked up at the next update.
 */
#include "erasing/StageBackdrop.h"

#include "core/ScreenBand.h"
#include "platform/graphics/Camera.h"
#include "platform/runtime/SceneObject.h"

namespace rubout {

void StageBackdrop::OnUpdate() {
    const platform::Camera* camera = platform::Camera::Main();
    platform::SpriteRenderer* background = FindBackground();
    if (!camera || !background) return;
    background->SetFillArea(camera->WorldView());
}

// The stage's root is the parent of its DisableWhenErased object.
platform::SpriteRenderer* StageBackdrop::FindBackground() const {
    // Each missing link, from the data manager to the parent, gives null, and OnUpdate then skips
    // the frame.
    if (!dataManager) return nullptr;
    const platform::SceneObject* hidden = dataManager->levelData.DisableWhenErased.Get();
    const platform::SceneObject* root = hidden ? hidden->Parent() : nullptr;
    if (!root) return nullptr;
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        platform::SceneObject& child = root->Child(i);
        // The first child of that name settles the search, whether or not it has a sprite
        // renderer.
        if (child.Name() == ScreenBand::BackgroundName) return child.GetComponent<platform::SpriteRenderer>();
    }
    return nullptr;
}

}  // namespace rubout
