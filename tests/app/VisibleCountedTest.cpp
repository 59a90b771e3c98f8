// What the player sees is what the stroke counts, on every stage of the
// sequence: when autoplay's stroke wins an object, the share of the object's
// opaque pixels still on screen exceeds the share of its cells still counted
// as there by at most 2 % (all of it cleared, none shown; a stage that asks
// for part of the object may leave the rest, and only the rest, in view).
// Measured on the live game just before each release: the picture as drawn
// (without the eraser icon, which only rides over it) against the same
// picture without the object.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "erasing/ErasingLogic.h"
#include "erasing/Tools.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture.h"

namespace rubout {
namespace {

using platform::PointerEvent;

struct Coverage {
    int level = 0;
    std::string object;
    double opaquePixels = 0;
    int shownPixels = 0;
    double unclearedCells = 0;  // share of the object's cells the mask still counts
    double Share() const { return opaquePixels > 0 ? shownPixels / opaquePixels : 1; }
};

// The share of MASK's opaque cells not erased yet.
double UnclearedShare(const EraseMask& mask) {
    int left = 0, erased = 0;
    for (const Color32 cell : mask.Cells()) {
        left += cell == EraseMask::Blue32;
        erased += cell == EraseMask::Erased;
    }
    return left + erased > 0 ? static_cast<double>(left) / (left + erased) : 0;
}

// Hands the autoplayer's events on; before a finger goes down or lifts,
// the picture is measured as it stands.
class WatchedPlayer : public platform::InputSource {
public:
    using Watch = std::function<void(PointerEvent::Kind)>;
    WatchedPlayer(platform::InputSource& player, Watch watch) : player_(player), watch_(std::move(watch)) {}
    std::vector<PointerEvent> NextEvents() override {
        std::vector<PointerEvent> events = player_.NextEvents();
        for (const PointerEvent& event : events)
            if (event.kind != PointerEvent::Kind::Move) watch_(event.kind);
        return events;
    }

private:
    platform::InputSource& player_;
    Watch watch_;
};

class CoverageMeter {
public:
    explicit CoverageMeter(testing::GameWorld& game) : game_(game) {}

    // The object the held stroke is on, as it would show if the finger lifted now.
    std::optional<Coverage> MeasureStroke(int level) {
        const ErasingLogic* logic = testing::GameWorld::Find<ErasingLogic>();
        if (!logic || !logic->IsObjectChosen() || logic->IsStrokeBlocked()) return std::nullopt;
        return Measure(level, logic->CurrentIndex());
    }

    // Object INDEX of the stage in play as it shows now.
    std::optional<Coverage> Measure(int level, std::int32_t index) {
        const ErasingLogic* logic = testing::GameWorld::Find<ErasingLogic>();
        const auto& objects = game_.Data().levelData.ArrayOfErasingSpriteRenderers;
        platform::SpriteRenderer* object = index < static_cast<std::int32_t>(objects.size()) ? objects[static_cast<std::size_t>(index)].Get() : nullptr;
        if (!logic || !object || !object->IsEnabled()) return std::nullopt;
        platform::SpriteRenderer* icon = logic->pointerSpriteRenderer.Get();
        const platform::PixelRect box = ScreenRect(*object);
        if (box.width <= 0 || box.height <= 0) return std::nullopt;

        const bool iconShown = icon->IsEnabled();
        icon->SetEnabled(false);
        const std::vector<std::uint8_t> drawn = Shoot(box);
        object->SetEnabled(false);
        const std::vector<std::uint8_t> without = Shoot(box);
        object->SetEnabled(true);
        icon->SetEnabled(iconShown);

        Coverage coverage{level, object->GetObject().Path(), OpaquePixelsOnScreen(*object, box), 0,
                          UnclearedShare(*logic->Masks().at(static_cast<std::size_t>(index)))};
        for (std::size_t i = 0; i + 3 < drawn.size(); i += 4) {
            int difference = 0;
            for (std::size_t c = 0; c < 3; ++c) difference = std::max(difference, std::abs(drawn[i + c] - without[i + c]));
            coverage.shownPixels += difference > 24;
        }
        return coverage;
    }

private:
    platform::PixelRect ScreenRect(const platform::SpriteRenderer& object) const {
        const platform::Camera& camera = *platform::Camera::Main();
        const platform::Bounds bounds = object.GetBounds();
        const platform::Vec3 lo = camera.WorldToScreenPoint(bounds.Min()), hi = camera.WorldToScreenPoint(bounds.Max());
        const platform::PixelSize frame = game_.Engine().GetDevice().GetFrameSize();
        const int x0 = std::clamp(static_cast<int>(std::floor(lo.x)), 0, frame.width);
        const int y0 = std::clamp(static_cast<int>(std::floor(lo.y)), 0, frame.height);
        const int x1 = std::clamp(static_cast<int>(std::ceil(hi.x)), 0, frame.width);
        const int y1 = std::clamp(static_cast<int>(std::ceil(hi.y)), 0, frame.height);
        return {x0, y0, x1 - x0, y1 - y0};
    }

    // The scenes alone, as they stand, into the frame.
    std::vector<std::uint8_t> Shoot(platform::PixelRect box) {
        platform::RenderDevice& device = game_.Engine().GetDevice();
        const platform::PixelSize frame = device.GetFrameSize();
        device.BeginPass({}, {0, 0, frame.width, frame.height}, platform::Color::Black());
        game_.Engine().GetGraphics().RenderScenes(platform::Runtime::Get().Scenes(), 0);
        return device.ReadPixels(device.GetFrameTarget(), box);
    }

    // The sprite's opaque texture pixels, in screen pixels.
    static double OpaquePixelsOnScreen(const platform::SpriteRenderer& object, platform::PixelRect box) {
        const platform::Texture& texture = *object.GetSprite()->GetTexture();
        int opaque = 0;
        for (const platform::Color& pixel : Tools::DuplicateTexture(texture)->GetPixels()) opaque += pixel.a > 0.5f;
        return opaque * (static_cast<double>(box.width) / texture.Width()) * (static_cast<double>(box.height) / texture.Height());
    }

    testing::GameWorld& game_;
};

TEST(VisibleCounted, AWinningStrokeShowsNoMoreOfItsObjectThanItsCellsStillCountOnEveryStage) {
    // A small screen: the same game, a quarter of the pixels to draw.
    testing::GameWorld game({.size = {270, 480}, .autoplay = true});
    const int stages = testing::GameWorld::SequenceLength();
    CoverageMeter meter(game);
    int level = 0;
    std::optional<Coverage> pending;
    std::vector<Coverage> wins, untouched;
    WatchedPlayer player(*game.Assets().GetAutoplayer(), [&](PointerEvent::Kind kind) {
        if (kind == PointerEvent::Kind::Up) {
            pending = meter.MeasureStroke(level);
        } else if (const auto before = meter.Measure(level, 0)) {
            untouched.push_back(*before);
        }
    });
    game.Engine().SetInputSource(&player);
    ErasingEvents& events = game.Events().erasingEvents;
    game.Events().OnGameLoaded.Attach(&player, "CoverageWatch", [&] {
        events.OnLevelStarted.Attach(&player, "CoverageStart", [&] { ++level; });
        const auto won = [&] {
            if (pending) wins.push_back(*pending);
            pending.reset();
        };
        events.OnStepWon.Attach(&player, "CoverageStep", won);
        events.OnLevelWon.Attach(&player, "CoverageWin", won);
    });

    for (int frame = 0; frame < 3000 * stages && game.Assets().GetAutoplayer()->LevelsWon() < stages; ++frame) game.Frame();

    EXPECT_EQ(game.Assets().GetAutoplayer()->LevelsWon(), stages);
    std::vector<int> levelsMeasured;
    for (const Coverage& win : wins) {
        std::cout << fmt::format("level {:2} {:40} {:5.2f} % of {:.0f} opaque pixels still shown, {:5.2f} % of its cells left\n",
                                 win.level, win.object, 100 * win.Share(), win.opaquePixels, 100 * win.unclearedCells);
        EXPECT_LE(win.Share(), win.unclearedCells + 0.02) << "level " << win.level << ", " << win.object;
        levelsMeasured.push_back(win.level);
    }
    // The meter itself: before a stroke, an object is all there.
    ASSERT_FALSE(untouched.empty());
    for (const Coverage& before : untouched) EXPECT_GE(before.Share(), 0.9) << "level " << before.level << ", " << before.object;
    for (int stage = 1; stage <= stages; ++stage)
        EXPECT_NE(std::find(levelsMeasured.begin(), levelsMeasured.end(), stage), levelsMeasured.end())
            << "no winning stroke was measured on level " << stage;
}

// A player's sweep over level 1's cloud in rows a unit apart: the brush
// (1.2 units) counts every cell, so the release wins, and what the player
// saw vanish must be the whole cloud too.
class Sweep : public platform::InputSource {
public:
    explicit Sweep(std::function<void()> beforeRelease) : beforeRelease_(std::move(beforeRelease)) {
        // The cloud at 540x960, eraser positions from the bottom-left; the
        // eraser rides 50 px (a unit) above the finger.
        constexpr float left = 110, right = 440, top = 738, bottom = 498, aboveFinger = 50;
        bool rightward = true;
        for (float y = top; y >= bottom - 1; y -= 50) {
            for (int step = 0; step <= 40; ++step) {
                const float x = rightward ? left + (right - left) * step / 40 : right - (right - left) * step / 40;
                path_.push_back({x, y - aboveFinger});
            }
            rightward = !rightward;
        }
    }
    void Start() { next_ = 0; }
    std::vector<PointerEvent> NextEvents() override {
        if (next_ > path_.size()) return {};
        if (next_ == path_.size()) {
            beforeRelease_();
            return {{PointerEvent::Kind::Up, path_[next_++ - 1]}};
        }
        const auto kind = next_ == 0 ? PointerEvent::Kind::Down : PointerEvent::Kind::Move;
        return {{kind, path_[next_++]}};
    }

private:
    std::function<void()> beforeRelease_;
    std::vector<platform::Vec2> path_;
    std::size_t next_ = static_cast<std::size_t>(-1);
};

TEST(VisibleCounted, APlayersSweepThatWinsTheCloudLeavesNothingOfItOnScreen) {
    testing::GameWorld game({});
    CoverageMeter meter(game);
    std::optional<Coverage> atRelease;
    Sweep sweep([&] { atRelease = meter.MeasureStroke(1); });
    game.Engine().SetInputSource(&sweep);
    bool won = false;
    int framesToStart = -1;
    game.Events().OnGameLoaded.Attach(&sweep, "SweepWatch", [&] {
        game.Events().erasingEvents.OnLevelStarted.Attach(&sweep, "SweepStart", [&] { framesToStart = 30; });
        game.Events().erasingEvents.OnLevelWon.Attach(&sweep, "SweepWin", [&] { won = true; });
    });
    for (int frame = 0; frame < 1500 && !won; ++frame) {
        if (framesToStart >= 0 && framesToStart-- == 0) sweep.Start();
        game.Frame();
    }
    ASSERT_TRUE(won) << "rows a unit apart clear every cell of the cloud";
    ASSERT_TRUE(atRelease.has_value());
    std::cout << fmt::format("a player's sweep: {:.2f} % of {:.0f} opaque pixels still shown\n", 100 * atRelease->Share(),
                             atRelease->opaquePixels);
    EXPECT_LE(atRelease->Share(), 0.02);
}

}  // namespace
}  // namespace rubout
