// GameUiWorld: a run in miniature for the game's interface and pointer
// tests: graphics on the null device (sprites, cameras), a fixed-step
// runtime, one canvas at scale 1 on a 1080 x 1920 screen (canvas units are
// screen pixels) and an event system that updates before every component
// added later. Frames advance the clock, so per-frame routines step.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/GraphicsWorld.h"
#include "platform/graphics/Sprite.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace rubout::testing {

class GameUiWorld : public ::testing::Test {
protected:
    GameUiWorld() { platform::Canvas::SetScreenSize({1080, 1920}); }

    // Components detach from notifications when they are destroyed, and those
    // notifications often belong to members of the deriving fixture, which go
    // before this base: take the scenes down after the test, while they live.
    void TearDown() override {
        platform::SceneManager& scenes = world.GetRuntime().Scenes();
        for (platform::Scene* scene : {&scenes.ActiveScene(), &scenes.PersistentScene()})
            while (scene->RootCount() > 0) scenes.DestroyImmediate(scene->Root(0));
    }

    platform::Scene& ActiveScene() { return world.ActiveScene(); }
    platform::Runtime& GetRuntime() { return world.GetRuntime(); }

    // An image under PARENT with its bottom-left corner at BOTTOM_LEFT, SIZE
    // big. PARENT may be detached, to be wired before it joins the scene.
    platform::Image& AddImage(platform::SceneObject& parent, std::string name, platform::Vec2 bottomLeft,
                              platform::Vec2 size) {
        platform::SceneObject& object = parent.CreateChild(std::move(name));
        auto& rect = object.AddComponent<platform::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(bottomLeft);
        rect.SetSizeDelta(size);
        return object.AddComponent<platform::Image>();
    }
    std::uint64_t FrameCount() { return world.GetRuntime().GetClock().FrameCount(); }

    std::shared_ptr<platform::Sprite> SolidSprite(platform::Color color, std::string name) {
        return platform::Sprite::Whole(world.Solid(4, 4, color), 100, std::move(name));
    }

    void Frame(std::vector<platform::PointerEvent> events = {}) {
        platform::Runtime& runtime = world.GetRuntime();
        runtime.GetClock().BeginFrame(0);
        runtime.GetPointer().BeginFrame(events);
        runtime.RunLogicPhases();
        runtime.RunClosingPhases();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void Press(platform::Vec2 at) { Frame({{platform::PointerEvent::Kind::Down, at}}); }
    void Move(platform::Vec2 to) { Frame({{platform::PointerEvent::Kind::Move, to}}); }
    void Release(platform::Vec2 at) { Frame({{platform::PointerEvent::Kind::Up, at}}); }

    platform::testing::GraphicsWorld world{{1080, 1920}};
    platform::EventSystem& events = ActiveScene().CreateRoot("EventSystem").AddComponent<platform::EventSystem>();
    platform::SceneObject& canvas = [this]() -> platform::SceneObject& {
        platform::SceneObject& object = ActiveScene().CreateRoot("Canvas");
        object.AddComponent<platform::Canvas>();
        return object;
    }();
};

}  // namespace rubout::testing
