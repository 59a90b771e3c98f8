/*
 * Lays out a tall column of rects and compares the world-space bottom and top of its active
 * children with spans worked out by hand. The fixture fills the column first; a test then sets the
 * alignment, runs a frame so that the layout happens, and reads the result through Spans().
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiScene.h"

namespace platform {
namespace {

using testing::UiScene;
using SpanList = std::vector<std::pair<float, float>>;

// A 1000-unit tall column from y = 100 holding three children 100, 50 and
// 100 tall, 20 apart.
class VerticalLayoutGroupTest : public UiScene {
protected:
    VerticalLayoutGroupTest() {
        group.spacing = 20;
        for (float height : {100.0f, 50.0f, 100.0f})
            children.push_back(AddRect(column, "Child", {10, 0}, {80, height}).GetComponent<RectTransform>());
    }

    // The bottom edge and top edge of each active child, in the column's parent.
    SpanList Spans() const {
        SpanList spans;
        for (const RectTransform* child : children) {
            if (!child->GetObject().ActiveSelf()) continue;
            const auto corners = child->GetWorldCorners();
            spans.push_back({corners[0].y, corners[1].y});
        }
        return spans;
    }

    SceneObject& column = AddRect(canvas, "Column", {0, 100}, {100, 1000});
    VerticalLayoutGroup& group = column.AddComponent<VerticalLayoutGroup>();
    std::vector<RectTransform*> children;
};

TEST_F(VerticalLayoutGroupTest, StacksTheChildrenDownFromTheTopInChildOrder) {
    Frame();
    // The column ends at 100 + 1000 = 1100, so the first child spans 1000 to 1100; 20 lower the
    // second ends at 980 and the third at 910.
    EXPECT_EQ(Spans(), (SpanList{{1000, 1100}, {930, 980}, {810, 910}}));
    EXPECT_FLOAT_EQ(children[0]->AnchoredPosition().x, 10) << "the horizontal place stays";
}

TEST_F(VerticalLayoutGroupTest, PushedToTheBottomAnInactiveChildTakesNoRoom) {
    group.childAlignment = VerticalLayoutGroup::Alignment::Lower;
    Frame();
    EXPECT_EQ(Spans(), (SpanList{{290, 390}, {220, 270}, {100, 200}}));
    children[1]->GetObject().SetActive(false);
    Frame();
    // Without the middle child its spacing goes too: the first child starts at 200 + 20 = 220.
    EXPECT_EQ(Spans(), (SpanList{{220, 320}, {100, 200}}));
}

}  // namespace
}  // namespace platform
