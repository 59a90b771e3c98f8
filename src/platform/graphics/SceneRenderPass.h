// SceneRenderPass: one frame's drawing of the loaded scenes.
//
// Gathers the active, enabled cameras and renderers of the active and the
// persistent scene, advances the particle systems, then for each camera by
// depth (ties: scene order) begins a pass on its target and pixel rectangle,
// clears it when asked, and draws the renderers its layer mask selects and
// its view touches, sorted by sorting order, then farther z first, then
// creation order. Renderers with the same material, texture and blend mode
// go to the device as one batch when they are neighbours, or when nothing
// drawn between them overlaps the later one. A failing batch is logged and
// skipped.
// Depends on Graphics, Camera, Renderer, runtime/SceneManager.
#pragma once

#include <vector>

namespace platform {

class Camera;
class Graphics;
class Renderer;
class SceneManager;

class SceneRenderPass {
public:
    explicit SceneRenderPass(Graphics& graphics) : graphics_(graphics) {}

    void Render(SceneManager& scenes, float deltaSeconds);

private:
    void DrawCamera(const Camera& camera, const std::vector<Renderer*>& renderers);

    Graphics& graphics_;
};

}  // namespace platform
