// Every stage of the sequence on screens of every shape: what is to be
// erased, and every decoy, is whole on screen and clear of the HUD's top
// and bottom bands. The rule is checked on the live game, so a new stage
// can only fail it by breaking it.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "core/LevelWithLocalizeText.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"

namespace rubout {
namespace {

using platform::PixelSize;
using platform::SpriteRenderer;

// Screen pixels from the bottom-left.
struct ScreenBox {
    float left, bottom, right, top;
};

ScreenBox OnScreen(const SpriteRenderer& renderer, const platform::Camera& camera) {
    const platform::Bounds bounds = renderer.GetBounds();
    const platform::Vec3 lo = camera.WorldToScreenPoint(bounds.Min()), hi = camera.WorldToScreenPoint(bounds.Max());
    return {lo.x, lo.y, hi.x, hi.y};
}

ScreenBox OnScreen(const platform::SceneObject& element) {
    const auto corners = element.GetComponent<platform::RectTransform>()->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// The stage's objects to erase in every language, and its decoys.
std::vector<const SpriteRenderer*> ErasableAndDecoys(const LevelData& level) {
    std::vector<const SpriteRenderer*> found;
    for (const auto& object : level.ArrayOfErasingSpriteRenderers) found.push_back(object.Get());
    if (level.NonPlayableErasingObjects)
        for (const auto& decoy : *level.NonPlayableErasingObjects) found.push_back(decoy.Get());
    for (const auto& own : level.NonPlayableErasingObjectsPerIndex)
        if (const platform::SceneObject* decoys = own.Get())
            for (const SpriteRenderer* decoy : decoys->GetComponentsInChildren<SpriteRenderer>(true)) found.push_back(decoy);
    const platform::SceneObject* hidden = level.DisableWhenErased.Get();
    if (const platform::SceneObject* root = hidden ? hidden->Parent() : nullptr)
        if (const auto* languages = root->GetComponent<LevelWithLocalizeText>())
            for (const auto& object : languages->erasingObjPerLanguage) found.push_back(object.Get());
    std::erase(found, nullptr);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// Where the HUD's bands end: the top band's lower edge, the bottom buttons' upper edge.
struct HudBands {
    float topBandBottom, bottomBandTop;
};

HudBands Bands() {
    const platform::SceneObject* top = testing::GameWorld::FindNamed("Canvas/TopBand");
    const platform::SceneObject* hint = testing::GameWorld::FindNamed("Canvas/HintButton");
    const platform::SceneObject* next = testing::GameWorld::FindNamed("Canvas/NextButton");
    if (!top || !hint || !next) throw std::runtime_error("the HUD's bands are not where the test looks for them");
    return {OnScreen(*top).bottom, std::max(OnScreen(*hint).top, OnScreen(*next).top)};
}

// Faults of the stage now in play, one line each.
std::vector<std::string> CheckStage(const LevelData& level, PixelSize size, int stage) {
    std::vector<std::string> faults;
    const platform::Camera& camera = *platform::Camera::Main();
    const HudBands bands = Bands();
    const float slack = 0.5f;  // half a pixel of rounding
    for (const SpriteRenderer* object : ErasableAndDecoys(level)) {
        const ScreenBox box = OnScreen(*object, camera);
        const std::string where = fmt::format("{}x{}, level {}, {}: x {:.0f}..{:.0f}, y {:.0f}..{:.0f}", size.width,
                                              size.height, stage, object->GetObject().Path(), box.left, box.right,
                                              box.bottom, box.top);
        if (box.left < -slack || box.bottom < -slack || box.right > size.width + slack || box.top > size.height + slack)
            faults.push_back(where + " leaves the screen");
        if (box.top > bands.topBandBottom + slack)
            faults.push_back(where + fmt::format(" reaches into the top band (below y {:.0f})", bands.topBandBottom));
        if (box.bottom < bands.bottomBandTop - slack)
            faults.push_back(where + fmt::format(" reaches into the bottom band (above y {:.0f})", bands.bottomBandTop));
    }
    return faults;
}

class ScreenFit : public ::testing::TestWithParam<PixelSize> {};

TEST_P(ScreenFit, EveryObjectToEraseAndEveryDecoyIsOnScreenAndClearOfTheHudBands) {
    const PixelSize size = GetParam();
    testing::GameWorld game({.size = size});
    const int stages = testing::GameWorld::SequenceLength();
    bool started = false;
    game.Events().OnGameLoaded.Attach(&game, "ScreenFitWatch", [&] {
        game.Events().erasingEvents.OnLevelStarted.Attach(&game, "ScreenFitStart", [&] { started = true; });
    });

    std::vector<std::string> faults;
    int checked = 0;
    for (int frame = 0; frame < 400 * stages && checked < stages; ++frame) {
        game.Frame();
        if (!started) continue;
        started = false;
        game.Frame();  // the HUD lays out its texts
        for (std::string& fault : CheckStage(game.Data().levelData, size, checked + 1)) faults.push_back(std::move(fault));
        // On to the next stage without playing this one.
        game.Data().SetLevelIndex(++checked);
        if (checked < stages) game.Events().erasingEvents.FinishStage();
    }
    EXPECT_EQ(checked, stages) << "stages that never started";
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(PhonesTabletsAndWindows, ScreenFit,
                         ::testing::Values(PixelSize{540, 960}, PixelSize{1080, 2400}, PixelSize{720, 1280},
                                           PixelSize{1536, 2048}, PixelSize{1920, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace rubout
