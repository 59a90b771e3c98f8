/*
 * Moves an image away from the place where it was built and back again, running one frame after
 * each move, and checks that its canvas group is hidden and lets the pointer through only at that
 * place.
 */
#include "ui/HiddenAtRest.h"

#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "ui/GameUiWorld.h"

namespace rubout {
namespace {

class HiddenAtRestTest : public testing::GameUiWorld {
protected:
    HiddenAtRestTest() {
        // With its bottom edge at 1900 on a 1920 screen, only the lowest 20 pixels of the column
        // are in view.
        platform::Image& image = AddImage(canvas, "Column", {100, 1900}, {120, 600});
        rect = image.GetObject().GetComponent<platform::RectTransform>();
        group = &image.GetObject().AddComponent<platform::CanvasGroup>();
        image.GetObject().AddComponent<HiddenAtRest>();
        // Runs before a test moves the image, so the component first updates at the starting
        // position.
        Frame();
    }
    platform::RectTransform* rect = nullptr;
    platform::CanvasGroup* group = nullptr;
};

TEST_F(HiddenAtRestTest, IsHiddenAndLetsThePointerThroughOnlyWhereItStarted) {
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(group->BlocksRaycasts());
    rect->SetAnchoredPosition({100, 1840});
    Frame();
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(group->BlocksRaycasts());
    rect->SetAnchoredPosition({100, 1900});
    Frame();
    EXPECT_EQ(group->Alpha(), 0) << "back at rest";
    EXPECT_FALSE(group->BlocksRaycasts());
}

}  // namespace
}  // namespace rubout
