/*
 * Plays whole strokes against the erasing logic in a small world and checks what they lead to. A
 * test adds objects, decoys and block regions, calls Load to prepare the stage and its masks, and
 * then drives the pointer frame by frame; results are read from events on the hub and from the
 * state of the scene. A stroke arms on its first frame, chooses an object while it moves, and at
 * release is won, as a step or as the whole stage, or cancelled. Many tests use transparent
 * objects, which need no rubbing, to test the choice or the blocking alone.
 */
#include "erasing/ErasingLogic.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "erasing/ErasingWorld.h"

namespace rubout {
namespace {

using platform::Color;
using platform::Vec2;

class ErasingLogicTest : public testing::ErasingWorld {
protected:
    // A 160-pixel sprite whose pixels are opaque where OPAQUE(x, y) holds.
    std::shared_ptr<platform::Sprite> Shape(int size, const std::function<bool(int, int)>& opaque) {
        return platform::Sprite::Whole(
            Paint(size, size, [&](int x, int y) { return Color{1, 0, 0, opaque(x, y) ? 1.0f : 0.0f}; }), 100);
    }
    // All 256 cells of such a sprite count as cleared from the start, so a stroke that chooses it
    // and is not blocked wins without erasing a cell.
    std::shared_ptr<platform::Sprite> Transparent(int size = 160) {
        return Shape(size, [](int, int) { return false; });
    }
    // Asks for the hint as a click would, then answers the advert request with EARNED by calling
    // the callback the logic left with the adverts. Use it after Load. A failed assertion here
    // leaves only this helper, not the test that called it.
    void GrantHint(bool earned) {
        hub.erasingEvents.OnHintClicked.Raise();
        ASSERT_EQ(ads.currAdPlace, "ad_rewarded_hint");
        ASSERT_TRUE(ads.currCallback);
        // The callback runs at once, but effects on the materials are looked at only after a
        // further frame.
        ads.currCallback(earned);
    }
};

TEST_F(ErasingLogicTest, PreparationBuildsOneMaskPerObjectFromItsPixelsReadBackThroughTheGpu) {
    const auto faint = [](float alpha) {
        return [alpha](int, int) { return Color{1, 1, 1, alpha}; };
    };
    AddObject("Faint", {-1, 1}, platform::Sprite::Whole(Paint(32, 32, faint(25 / 255.0f)), 100));
    AddObject("Visible", {1, 1}, platform::Sprite::Whole(Paint(32, 32, faint(26 / 255.0f)), 100));
    platform::SpriteRenderer& low = AddObject("Low", {0.8f, -1.2f}, Transparent());
    const auto started = Count(hub.erasingEvents.OnLevelStarted);
    // This runs inside Load, so it checks the order of the two events: the level start must have
    // been counted before the segment begins.
    hub.erasingEvents.StartGameSegment.Attach(this, "segment", [&] { EXPECT_EQ(started(), 1); });
    Load();

    // Masks stand in the order the objects were added, which lets the lines below address them by
    // index.
    ASSERT_EQ(logic->Masks().size(), 3u);
    EXPECT_EQ(logic->Masks()[0]->TransparentCount(), 256) << "alpha 25/255 is not above a tenth";
    EXPECT_EQ(logic->Masks()[1]->TransparentCount(), 0);
    EXPECT_EQ(logic->Masks()[2]->TransparentCount(), 256);
    EXPECT_TRUE(data.GameSegment);
    // Its box, x 0 to 1.6 and y -2 to -0.4, on the screen's 4 x 4 units.
    platform::Material& own = low.GetMaterial();
    EXPECT_EQ(own.GetShader()->Name(), "erasing");
    // The box as shares of the screen, whose units run from -2 to 2 each way: x gives (0 + 2) / 4
    // = 0.5 and (1.6 + 2) / 4 = 0.9, y gives (-2 + 2) / 4 = 0 and (-0.4 + 2) / 4 = 0.4.
    const platform::Vec4 min = own.GetVector(ErasingLogic::MinPos), max = own.GetVector(ErasingLogic::MaxPos);
    EXPECT_FLOAT_EQ(min.x, 0.5f);
    EXPECT_FLOAT_EQ(min.y, 0);
    EXPECT_FLOAT_EQ(max.x, 0.9f);
    EXPECT_FLOAT_EQ(max.y, 0.4f);
    // The question picture is not an object to erase, so it keeps the plain material.
    EXPECT_EQ(Question().GetComponent<platform::SpriteRenderer>()->GetSharedMaterial(), logic->defaultSpriteMaterial);
}

struct ThresholdCase {
    const char* name;
    float threshold;
    bool bigBrush;
    bool wins;
    friend void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << c.name; }
};

class ErasingThresholdTest : public ErasingLogicTest, public ::testing::WithParamInterface<ThresholdCase> {};

// Three quarters of the sprite are transparent from the start (192 cells):
// the small brush rubs only transparent cells there, the big one every cell.
TEST_P(ErasingThresholdTest, AReleaseWinsWhenTheClearedShareReachesTheThreshold) {
    const ThresholdCase& c = GetParam();
    // Only the upper right quarter is opaque: 8 x 8 = 64 cells to erase, the other 192 being 0.75
    // of the mask.
    AddObject("Corner", {0, 0}, Shape(160, [](int x, int y) { return x >= 80 && y >= 80; }), c.threshold);
    if (c.bigBrush) eraser->SetSprite(SolidSprite(400, {1, 1, 1, 1}));
    const auto won = Count(hub.erasingEvents.OnLevelWon);
    const auto canceled = Count(hub.erasingEvents.OnAttemptCanceled);
    Load();
    ASSERT_EQ(logic->Masks()[0]->TransparentCount(), 192);

    // The point lies in the lower left quarter, so the small brush leaves the cleared share at
    // exactly 0.75.
    Stroke({{-0.45f, -0.45f}});

    EXPECT_EQ(won(), c.wins ? 1 : 0);
    EXPECT_EQ(canceled(), c.wins ? 0 : 1);
}

// The comparison includes equality: 192 cells meet 0.75 but not 193 / 256. Zero, negative and
// not-a-number thresholds all ask for the full 256 cells, so 192 cancel and the big brush wins. At
// 1.5 the mask would need 384 cells, more than it has.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, ErasingThresholdTest,
    ::testing::Values(ThresholdCase{"ExactlyMetWins", 0.75f, false, true},
                      ThresholdCase{"OneCellShortCancels", 193 / 256.0f, false, false},
                      ThresholdCase{"ZeroMeansEveryCell", 0, false, false},
                      ThresholdCase{"NegativeMeansEveryCell", -0.5f, false, false},
                      ThresholdCase{"NotANumberMeansEveryCell", std::numeric_limits<float>::quiet_NaN(), false, false},
                      ThresholdCase{"ZeroIsMetByRubbingEveryCell", 0, true, true},
                      ThresholdCase{"AboveOneIsNeverMet", 1.5f, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct BlockCase {
    const char* name;
    std::vector<Vec2> path;
    bool hint;
    bool wins;
    friend void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }
};

class ErasingBlockTest : public ErasingLogicTest, public ::testing::WithParamInterface<BlockCase> {};

// The object (transparent, so choosing it is enough) spans x -1.6 to 0; a
// block region sits on its upper part, a decoy to its right.
TEST_P(ErasingBlockTest, DecoysOffTheObjectAndBlockRegionsOverItBlockTheStroke) {
    const BlockCase& c = GetParam();
    // It reaches from -0.8 to 0.8 in y, so the block region at y 0.6 overlaps it while the decoy
    // at x 1.2 stands clear of it.
    AddObject("Object", {-0.8f, 0}, Transparent());
    AddBlock({-0.8f, 0.6f});
    AddDecoy({1.2f, 0});
    const auto won = Count(hub.erasingEvents.OnLevelWon);
    Load();
    // Granted after Load and before the stroke, so the hint is active from the first touch.
    if (c.hint) GrantHint(true);

    Stroke(c.path);

    EXPECT_EQ(won(), c.wins ? 1 : 0);
}

// A block is remembered for the rest of the stroke: going back to clear ground does not lift it,
// and a decoy touched before the object counts as well. Empty background is neutral. With the hint
// active the same kind of path, over both the region and the decoy, still wins.
INSTANTIATE_TEST_SUITE_P(
    Paths, ErasingBlockTest,
    ::testing::Values(BlockCase{"OverTheObjectOnlyWins", {{-0.8f, -0.4f}}, false, true},
                      BlockCase{"ABlockRegionTouchedOnceCancelsEvenAfterReturning",
                                {{-0.8f, -0.4f}, {-0.8f, 0.6f}, {-0.8f, -0.4f}}, false, false},
                      BlockCase{"LeavingOntoTheBackgroundWins", {{-0.8f, -0.4f}, {-0.8f, -1.5f}}, false, true},
                      BlockCase{"LeavingOntoADecoyCancels", {{-0.8f, -0.4f}, {1.2f, 0}}, false, false},
                      BlockCase{"StartingOnADecoyCancelsOnceOverTheObject", {{1.2f, 0}, {-0.8f, -0.4f}}, false, false},
                      BlockCase{"WithTheHintOnNothingBlocks", {{-0.8f, -0.4f}, {-0.8f, 0.6f}, {1.2f, 0}}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct ChoiceCase {
    const char* name;
    Vec2 at;
    int brushPixels;
    const char* chosen;  // nullptr: none
    friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }
};

class ErasingChoiceTest : public ErasingLogicTest, public ::testing::WithParamInterface<ChoiceCase> {};

// Two transparent objects overlapping between x -0.2 and 0.2, listed right
// one first; a won stroke switches off the object it chose.
TEST_P(ErasingChoiceTest, TheStrokeTakesTheObjectWhoseZoneIsNearestToTheEraser) {
    const ChoiceCase& c = GetParam();
    // Added first and so first in the list, which decides between objects at equal distance.
    platform::SpriteRenderer& right = AddObject("Right", {0.6f, 0}, Transparent());
    platform::SpriteRenderer& left = AddObject("Left", {-0.6f, 0}, Transparent());
    eraser->SetSprite(SolidSprite(c.brushPixels, {1, 1, 1, 1}));
    const auto stepped = Count(hub.erasingEvents.OnStepWon);
    Load();

    Stroke({c.at});

    const std::string chosen = c.chosen ? c.chosen : "";
    // With two objects on the stage the first success is a step and not a level win, hence the
    // step event is the one counted.
    EXPECT_EQ(stepped(), c.chosen ? 1 : 0);
    EXPECT_EQ(right.IsEnabled(), chosen != "Right");
    EXPECT_EQ(left.IsEnabled(), chosen != "Left");
}

// Distance is measured from the eraser's centre to the object's box, squared, and is zero inside.
// At x -0.3 it is zero to Left and 0.1 squared to Right. The boxes end at y 0.8, so y 3.9 gives
// 3.1 squared = 9.61, under the limit of ten, while y 4 gives 3.2 squared = 10.24 and chooses
// nothing, although the 10-unit brush covers both objects.
INSTANTIATE_TEST_SUITE_P(
    Choices, ErasingChoiceTest,
    ::testing::Values(ChoiceCase{"InsideBothTheEarlierInTheListWins", {0, 0}, 20, "Right"},
                      ChoiceCase{"InsideOneAndTouchingTheOtherTheInsideWins", {-0.3f, 0}, 20, "Left"},
                      ChoiceCase{"UnderTheBrushWithinTenSquaredUnitsIsChosen", {0, 3.9f}, 1000, "Right"},
                      ChoiceCase{"UnderTheBrushTenSquaredUnitsAwayIsNot", {0, 4}, 1000, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ErasingLogicTest, ACancelledAttemptRestoresTheMaskAndTheCountExactly) {
    // The 40 clear pixel columns on the left make 4 columns of 16 cells, the 64 transparent cells
    // expected below.
    AddObject("Solid", {0, 0}, Shape(160, [](int x, int) { return x >= 40; }));
    const auto canceled = Count(hub.erasingEvents.OnAttemptCanceled);
    Load();
    // A copy, taken before the stroke changes the mask, to compare with after the cancel.
    const EraseMask built = *logic->Masks()[0];
    ASSERT_EQ(built.TransparentCount(), 64);

    Press({-0.5f, 0});
    for (int i = 0; i < 20; ++i) Move({0.5f, 0.3f});
    // These two assertions make sure the stroke did rub something; otherwise the restore would
    // have nothing to prove.
    ASSERT_GT(logic->CurrentClearPixelsNum(), 64);
    ASSERT_NE(logic->Masks()[0]->Cells(), built.Cells());
    Release();

    EXPECT_EQ(canceled(), 1);
    EXPECT_EQ(logic->Masks()[0]->Cells(), built.Cells());
    // The running count has to go back along with the cells, or the next attempt would start with
    // a share it had not earned.
    EXPECT_EQ(logic->CurrentClearPixelsNum(), 64);
}

TEST_F(ErasingLogicTest, ATapArmsTheStrokeAndItsReleaseCancelsWithTheNotification) {
    AddObject("Object", {0, 0}, Transparent());
    const auto canceled = Count(hub.erasingEvents.OnAttemptCanceled);
    const auto won = Count(hub.erasingEvents.OnLevelWon);
    Load();
    Press({0, 0});
    Release();
    EXPECT_EQ(canceled(), 1) << "the first frame only arms: nothing is chosen";
    EXPECT_EQ(won(), 0);
    // Raw pointer events at a point outside the input area. The press never arms a stroke, so its
    // release has nothing to cancel and raises no event.
    Frame({{platform::PointerEvent::Kind::Down, {5, 5}}});
    Frame({{platform::PointerEvent::Kind::Up, {5, 5}}});
    EXPECT_EQ(canceled(), 1) << "a press off the input area cancels silently";
}

TEST_F(ErasingLogicTest, AnAdvertOpeningUnderAHeldFingerCancelsTheStrokeAndItsReleaseWinsNothing) {
    AddObject("Object", {0, 0}, Transparent());
    const auto canceled = Count(hub.erasingEvents.OnAttemptCanceled);
    const auto won = Count(hub.erasingEvents.OnLevelWon);
    Load();
    Press({0, -0.3f});
    for (int i = 0; i < 30; ++i) Move({0, -0.3f});
    ASSERT_GT(logic->CurrentClearPixelsNum(), 0) << "rubbed enough to win at release";

    // Raised while the finger is still down, between two frames, so the cancel must come from the
    // event itself and not from a release.
    hub.adEvents.OnRewardVideoStarted.Raise();
    EXPECT_EQ(canceled(), 1) << "cancelled at once, as a release too early is";
    EXPECT_FALSE(area->inInteractableArea) << "the rest of the press belongs to the advert";
    for (int i = 0; i < 30; ++i) Move({0, -0.3f});
    // The release is sent as a raw event at the pointer's present position. It must neither win
    // nor cancel a second time, since the stroke has already ended.
    Frame({{platform::PointerEvent::Kind::Up, world->GetRuntime().GetPointer().Position()}});
    EXPECT_EQ(won(), 0);
    EXPECT_EQ(canceled(), 1);
    // The advert ends the stroke but not the stage, which is why a fresh press can still win.
    EXPECT_TRUE(data.GameSegment);
    Stroke({{0, -0.3f}});
    EXPECT_EQ(won(), 1) << "a new stroke after the advert plays as ever";
}

class ErasingOutcomeTest : public ErasingLogicTest {
protected:
    void SetUp() override {
        ErasingLogicTest::SetUp();
        // A skip raised in the base set-up only returns from that function, so this one has to
        // stop by itself before it touches a world that may not have been built.
        if (IsSkipped()) return;
        first = &AddObject("First", {-0.8f, 0}, Transparent());
        second = &AddObject("Second", {0.8f, 0}, Transparent());
        platform::SceneObject& stage = *Question().Parent();
        cloud = &stage.CreateChild("Cloud");
        sun = &stage.CreateChild("Sun");
        sun->SetActive(false);
        hearts = &stage.CreateChild("Hearts");
        hearts->SetActive(false);
        // Filled in before a test calls Load. The cloud begins visible and must vanish at the win;
        // the sun and the hearts begin hidden and must appear.
        LevelData& level = data.levelData;
        level.listToDisable = {*cloud};
        level.listToEnable = {*sun};
        level.EnableOnFinish = *hearts;
    }
    platform::SpriteRenderer* first = nullptr;
    platform::SpriteRenderer* second = nullptr;
    platform::SceneObject* cloud = nullptr;
    platform::SceneObject* sun = nullptr;
    platform::SceneObject* hearts = nullptr;
};

TEST_F(ErasingOutcomeTest, EveryObjectButTheLastIsAStepThenTheLastWinsTheStage) {
    const auto stepped = Count(hub.erasingEvents.OnStepWon);
    const auto won = Count(hub.erasingEvents.OnLevelWon);
    Load();

    // Erasing the first of two objects swaps its own look and puts the step mark on it, but leaves
    // the rest of the stage, such as the cloud, for the win.
    Stroke({{-0.8f, -0.3f}});
    EXPECT_EQ(stepped(), 1);
    EXPECT_EQ(won(), 0);
    EXPECT_FALSE(first->IsEnabled());
    EXPECT_TRUE(first->GetObject().Child(0).ActiveSelf()) << "its 'erased' look";
    EXPECT_TRUE(stepCheckmark->ActiveSelf());
    EXPECT_EQ(stepCheckmark->GetTransform().Position(), first->GetTransform().Position());
    EXPECT_TRUE(data.GameSegment);
    EXPECT_TRUE(cloud->ActiveSelf());

    // The same spot again: the renderer of the first object is off, so the stroke finds no object
    // there and the step count stays at one.
    Stroke({{-0.8f, -0.3f}});
    EXPECT_EQ(stepped(), 1) << "an erased object is never chosen again";

    Stroke({{0.8f, -0.3f}});
    EXPECT_EQ(stepped(), 1);
    EXPECT_EQ(won(), 1);
    EXPECT_FALSE(data.GameSegment);
    EXPECT_FALSE(second->IsEnabled());
    EXPECT_TRUE(second->GetObject().Child(0).ActiveSelf());
    EXPECT_FALSE(Question().ActiveSelf());
    EXPECT_FALSE(cloud->ActiveSelf());
    EXPECT_TRUE(sun->ActiveSelf());
    EXPECT_TRUE(hearts->ActiveSelf());
    EXPECT_TRUE(checkmark->ActiveSelf());
    EXPECT_TRUE(winParticles->IsPlaying());
}

TEST_F(ErasingOutcomeTest, OnLevelWonIsHeardBeforeAnyOfTheResultIsShown) {
    // Both flags start at the value that fails, so a handler that is never called fails the test
    // too.
    bool revealedAlready = true;
    bool segmentOn = true;
    Load();
    Stroke({{-0.8f, -0.3f}});
    // Attached after the first stroke and read from inside the event. The first object is already
    // erased by then, so only the second one's renderer tells whether the final result has been
    // shown.
    hub.erasingEvents.OnLevelWon.Attach(this, "look", [&] {
        revealedAlready = !cloud->ActiveSelf() || !Question().ActiveSelf() || checkmark->ActiveSelf() || !second->IsEnabled();
        segmentOn = data.GameSegment;
    });
    Stroke({{0.8f, -0.3f}});
    EXPECT_FALSE(revealedAlready);
    EXPECT_FALSE(segmentOn) << "the game's own handler, attached at start-up, ran first";
}

TEST_F(ErasingOutcomeTest, AfterTheWinStrokesDoNothingUntilTheNextStageIsPrepared) {
    const auto canceled = Count(hub.erasingEvents.OnAttemptCanceled);
    Load();
    Stroke({{-0.8f, -0.3f}});
    Stroke({{0.8f, -0.3f}});
    // During play a release that chose nothing is a cancelled attempt; after the win the same kind
    // of stroke has to leave the count at zero.
    Stroke({{0, 1}});
    EXPECT_EQ(canceled(), 0);

    // Preparing a stage again must clear the marks and particles of the last win and open the
    // segment, or play would stay locked.
    Load();
    EXPECT_FALSE(checkmark->ActiveSelf()) << "the per-stage reset";
    EXPECT_FALSE(stepCheckmark->ActiveSelf());
    EXPECT_FALSE(winParticles->IsPlaying());
    EXPECT_TRUE(data.GameSegment);
}

TEST_F(ErasingLogicTest, TheHintPulsesTheObjectsUpToTheErasedCountAndHoldsTheRestAndAllWhileTouching) {
    std::vector<platform::SpriteRenderer*> objects;
    // At 0.8 units wide and 1.2 apart the objects do not overlap, so the stroke below can only
    // erase the first.
    for (float x : {-1.2f, 0.0f, 1.2f}) objects.push_back(&AddObject("Object", {x, 0}, Transparent(80)));
    platform::SpriteRenderer& decoy = AddDecoy({0, -1.5f}, 40);
    // A single key makes the curve constant, so the pulse reads 0.25 whatever time the frame falls
    // on.
    logic->animationCurve = platform::AnimationCurve({{0, 0.25f}});
    const auto granted = Count(hub.adEvents.OnRewardedReturnedTrue);
    Load();
    Stroke({{-1.2f, 0}});
    ASSERT_FALSE(objects[0]->IsEnabled());

    GrantHint(true);
    Frame();

    EXPECT_EQ(granted(), 1);
    EXPECT_TRUE(logic->IsHintActive());
    // One object is erased, so indexes 0 and 1 follow the curve, the second being the one to erase
    // next, and index 2 is held at 1. The hint flag itself is set on all three.
    const std::vector<float> pulsing = {0.25f, 0.25f, 1};
    for (std::size_t k = 0; k < objects.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(objects[k]->GetMaterial().GetInt(ErasingLogic::IsHint), 1);
        EXPECT_EQ(objects[k]->GetMaterial().GetFloat(ErasingLogic::HintAlphaAnimation), pulsing[k]);
    }
    EXPECT_EQ(decoy.GetSharedMaterial(), logic->defaultSpriteMaterial) << "decoys are drawn plainly";

    Press({0, 0});
    // The press only arms the stroke; this second frame is the first in which it is under way, and
    // then the pulse stops at 1 for all objects.
    Move({0, 0});
    for (platform::SpriteRenderer* object : objects)
        EXPECT_EQ(object->GetMaterial().GetFloat(ErasingLogic::HintAlphaAnimation), 1);
}

TEST_F(ErasingLogicTest, AnUnearnedRewardOnlySaysSo) {
    platform::SpriteRenderer& object = AddObject("Object", {0, 0}, Transparent());
    const auto granted = Count(hub.adEvents.OnRewardedReturnedTrue);
    const auto refused = Count(hub.adEvents.OnRewardedReturnedFalse);
    Load();
    // The advert closes without a reward: the refusal event is raised, and neither the logic nor
    // the object's material turns the hint on.
    GrantHint(false);
    Frame();
    EXPECT_EQ(refused(), 1);
    EXPECT_EQ(granted(), 0);
    EXPECT_FALSE(logic->IsHintActive());
    EXPECT_EQ(object.GetMaterial().GetInt(ErasingLogic::IsHint), 0);
}

}  // namespace
}  // namespace rubout
