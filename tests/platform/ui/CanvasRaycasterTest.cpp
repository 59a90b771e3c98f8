/*
 * Tests which object a point hits when elements overlap. The fixture places two images on one
 * canvas, the later one on top, and the tests add canvases, change flags or attach groups before
 * asking FindTopMost. That call is static and takes only a point, so the answer depends on
 * whatever the scene holds at that moment.
 */
#include "platform/ui/CanvasRaycaster.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "UiScene.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {
namespace {

using testing::UiScene;

class CanvasRaycasterTest : public UiScene {
protected:
    // Two overlapping images; the upper one is drawn later.
    Image& lower = AddImage(canvas, "Lower", {100, 100}, {400, 400});
    // Covers 300 to 700 on both axes while Lower covers 100 to 500, so (400, 400) lies in both and
    // (150, 150) in Lower alone.
    Image& upper = AddImage(canvas, "Upper", {300, 300}, {400, 400});
};

TEST_F(CanvasRaycasterTest, TheLastDrawnElementUnderThePointWins) {
    EXPECT_EQ(CanvasRaycaster::FindTopMost({400, 400}), &upper.GetObject());
    EXPECT_EQ(CanvasRaycaster::FindTopMost({150, 150}), &lower.GetObject());
    EXPECT_EQ(CanvasRaycaster::FindTopMost({900, 900}), nullptr);
}

TEST_F(CanvasRaycasterTest, ACanvasWithAHigherSortingOrderIsOnTopWhateverItsCreationOrder) {
    SceneObject& overlay = AddCanvas("Overlay", 5);
    // Created last but with the lowest order, so its full-screen Background would win at both
    // points if creation order decided.
    SceneObject& underlay = AddCanvas("Underlay", -5);
    Image& onOverlay = AddImage(overlay, "Popup", {350, 350}, {100, 100});
    AddImage(underlay, "Background", {0, 0}, {1080, 1920});
    // Popup spans 350 to 450 and takes (400, 400). The point (320, 320) is outside it, so Upper
    // gets that one.
    EXPECT_EQ(CanvasRaycaster::FindTopMost({400, 400}), &onOverlay.GetObject());
    EXPECT_EQ(CanvasRaycaster::FindTopMost({320, 320}), &upper.GetObject());
}

struct UpperChange {
    const char* name;
    std::function<void(Image&)> apply;
    bool upperStillWins;
    friend void PrintTo(const UpperChange& c, std::ostream* os) { *os << c.name; }
};

class UpperElementChangeTest : public CanvasRaycasterTest, public ::testing::WithParamInterface<UpperChange> {};

TEST_P(UpperElementChangeTest, DecidesWhetherThePointerReachesTheElementBelow) {
    GetParam().apply(upper);
    // Both images cover this point, so once Upper steps aside the hit must go to Lower and not to
    // null.
    EXPECT_EQ(CanvasRaycaster::FindTopMost({400, 400}), GetParam().upperStillWins ? &upper.GetObject() : &lower.GetObject());
}

// Being hit depends on neither visibility nor interactability: a fully transparent image still
// catches the pointer, and so does one in a non-interactable group, which therefore does not let
// taps through to what lies behind.
INSTANTIATE_TEST_SUITE_P(
    Changes, UpperElementChangeTest,
    ::testing::Values(
        UpperChange{"RaycastTargetOff", [](Image& i) { i.SetRaycastTarget(false); }, false},
        UpperChange{"ImageDisabled", [](Image& i) { i.SetEnabled(false); }, false},
        UpperChange{"ObjectInactive", [](Image& i) { i.GetObject().SetActive(false); }, false},
        UpperChange{"GroupNotBlockingRaycasts",
                    [](Image& i) { i.GetObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }, false},
        UpperChange{"DisabledGroupNotBlockingRaycasts",
                    [](Image& i) {
                        // A disabled group has no say, so its request to let raycasts through is
                        // ignored and Upper still wins.
                        auto& group = i.GetObject().AddComponent<CanvasGroup>();
                        group.SetBlocksRaycasts(false);
                        group.SetEnabled(false);
                    },
                    true},
        UpperChange{"FullyTransparent", [](Image& i) { i.SetColor(Color::Clear()); }, true},
        UpperChange{"NonInteractableGroup",
                    [](Image& i) { i.GetObject().AddComponent<CanvasGroup>().SetInteractable(false); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasRaycasterTest, AGroupThatLetsRaycastsThroughReleasesItsWholeBranch) {
    // The popup comes after Upper on the same canvas and its Panel fills the screen, so Panel
    // would take the hit if the outer group did not release everything below it.
    SceneObject& popup = AddRect(canvas, "Popup", {0, 0}, {1080, 1920});
    popup.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    SceneObject& content = AddRect(popup, "Content", {0, 0}, {1080, 1920});
    content.AddComponent<CanvasGroup>();  // a nested group cannot switch it back on
    AddImage(content, "Panel", {0, 0}, {1080, 1920});
    EXPECT_EQ(CanvasRaycaster::FindTopMost({400, 400}), &upper.GetObject());
}

}  // namespace
}  // namespace platform
