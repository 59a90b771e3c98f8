// UiScene: a runtime with one canvas at scale 1 (a 1080 x 1920 screen), so
// canvas units and screen pixels agree, and helpers to place elements and
// drive the pointer frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform::testing {

class UiScene : public ::testing::Test {
protected:
    UiScene() { Canvas::SetScreenSize({1080, 1920}); }

    // An object under PARENT whose rect has its bottom-left corner at
    // BOTTOM_LEFT in the parent's rect, SIZE big.
    SceneObject& AddRect(SceneObject& parent, std::string name, Vec2 bottomLeft, Vec2 size) {
        SceneObject& object = parent.CreateChild(std::move(name));
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(bottomLeft);
        rect.SetSizeDelta(size);
        return object;
    }
    Image& AddImage(SceneObject& parent, std::string name, Vec2 bottomLeft, Vec2 size) {
        return AddRect(parent, std::move(name), bottomLeft, size).AddComponent<Image>();
    }

    SceneObject& AddCanvas(std::string name, int sortingOrder) {
        SceneObject& object = runtime.Scenes().ActiveScene().CreateRoot(std::move(name));
        object.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
        return object;
    }

    void Frame(std::vector<PointerEvent> events = {}) {
        runtime.GetPointer().BeginFrame(events);
        runtime.RunLogicPhases();
        runtime.RunClosingPhases();
    }
    void Press(Vec2 at) { Frame({{PointerEvent::Kind::Down, at}}); }
    void Move(Vec2 to) { Frame({{PointerEvent::Kind::Move, to}}); }
    void Release(Vec2 at) { Frame({{PointerEvent::Kind::Up, at}}); }

    Runtime runtime;
    SceneObject& canvas = AddCanvas("Canvas", 0);
    EventSystem& events = runtime.Scenes().ActiveScene().CreateRoot("EventSystem").AddComponent<EventSystem>();
};

}  // namespace platform::testing
