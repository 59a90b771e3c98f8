// Safe-area anchors: the HUD keeps out of a notch and a home bar, whatever
// the element is pinned to, and comes back when the insets go.
#include "UiScene.h"

#include "platform/ui/SafeAreaAnchor.h"

namespace platform {
namespace {

class SafeAreaAnchorTest : public testing::UiScene {
protected:
    ~SafeAreaAnchorTest() override { Canvas::SetSafeInsets(0, 0); }

    RectTransform& Pinned(const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
        SceneObject& object = canvas.CreateChild(name);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetPivot(pivot);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        object.AddComponent<SafeAreaAnchor>();
        return rect;
    }
};

TEST_F(SafeAreaAnchorTest, TopAndBottomElementsMoveInAndStretchedOnesShrinkByTheInsets) {
    // A 2160 x 3840 screen: two pixels per canvas unit.
    Canvas::SetScreenSize({2160, 3840});
    RectTransform& top = Pinned("Top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 260});
    RectTransform& bottom = Pinned("Bottom", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 56}, {540, 200});
    RectTransform& whole = Pinned("Whole", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Canvas::SetSafeInsets(200, 120);
    Frame();
    EXPECT_EQ(top.GetWorldCorners()[1].y, 3840 - 200) << "the top band's upper edge sits under the notch";
    EXPECT_EQ(bottom.GetWorldCorners()[0].y, 2 * 56 + 120) << "the next button rises above the home bar";
    EXPECT_EQ(whole.GetWorldCorners()[0].y, 120);
    EXPECT_EQ(whole.GetWorldCorners()[1].y, 3840 - 200);

    Canvas::SetSafeInsets(0, 0);
    Frame();
    EXPECT_EQ(top.GetWorldCorners()[1].y, 3840) << "laid out from the content's values, not drifting";
    EXPECT_EQ(bottom.GetWorldCorners()[0].y, 2 * 56);
}

}  // namespace
}  // namespace platform
