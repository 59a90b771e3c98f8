// The erasing game's per-frame stroke processing: the mask walk of one
// frame's movement on its own, and a whole logic frame of a stroke (the
// eraser following the finger, the choice, the blocking tests, the stamps)
// on a stage of three objects, two decoys and a block region, on the null
// device. Run by hand: build/bench/rubout_bench --benchmark_filter=Stroke
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "erasing/EraseMask.h"
#include "erasing/ErasingLogic.h"
#include "erasing/ErasingPointer.h"
#include "platform/display/Display.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Sprite.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Scene.h"

namespace {

using platform::Vec2;

// The build copies content/ beside the bench folder.
std::filesystem::path ShaderFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "content" / "shaders";
}

void StrokeMaskWalkOfOneFrame(benchmark::State& state) {
    std::vector<platform::Color> opaque(256, platform::Color::White());
    const rubout::EraseMask built = rubout::EraseMask::FromSprite(opaque, {0, 0, 16, 16});
    rubout::EraseMask mask = built;
    float phase = 0;
    for (auto _ : state) {
        // About six cells per frame, the pace of a brisk rub.
        const Vec2 from{8 + 6 * std::cos(phase), 8 + 6 * std::sin(phase)};
        const Vec2 to{8 + 6 * std::cos(phase + 1), 8 + 6 * std::sin(phase + 1)};
        benchmark::DoNotOptimize(mask.StampWalk(from, to, {1.5f, 1.5f}));
        phase += 1;
        if (phase > 60) {
            mask.Restore();
            phase = 0;
        }
    }
}
BENCHMARK(StrokeMaskWalkOfOneFrame);

// The erasing screen without pixels: the null device draws nothing, so the
// masks read back transparent and a stroke never wins (the threshold is
// above one), which keeps it stroking.
class StrokeScene {
public:
    StrokeScene() {
        hub_.Init();
        mainCam_ = &AddCamera("Main Camera");
        mainCam_->SetMain(true);
        area_ = &Root("InputArea").AddComponent<rubout::InteractableArea>();
        platform::SceneObject& icon = Root("Eraser");
        auto& brush = icon.AddComponent<platform::SpriteRenderer>();
        brush.SetSprite(Square(20));
        auto& pointer = icon.AddComponent<rubout::ErasingPointer>();
        pointer.eventManager = &hub_;
        pointer.interactableArea = area_;
        AddLogic(icon, brush);
        AddStage();
        hub_.erasingEvents.OnLevelLoaded.Raise();
        Frame({});
        graphics_.RenderScenes(runtime_.Scenes(), 1.0f / 60);
        area_->inInteractableArea = true;
        Frame({{platform::PointerEvent::Kind::Down, Finger({-1, 0})}});
    }

    // One frame of the stroke, sweeping back and forth across the stage.
    void StrokeFrame() {
        frame_ += 1;
        Frame({{platform::PointerEvent::Kind::Move, Finger({1.5f * std::sin(frame_ * 0.1f), 0.5f * std::cos(frame_ * 0.07f)})}});
    }

    // 256 once an object is chosen (its mask reads back transparent here).
    int ClearedCells() const { return logic_->CurrentClearPixelsNum(); }

private:
    platform::SceneObject& Root(const char* name) { return runtime_.Scenes().ActiveScene().CreateRoot(name); }
    platform::Camera& AddCamera(const char* name) {
        platform::SceneObject& object = Root(name);
        object.GetTransform().SetPosition({0, 0, -10});
        auto& camera = object.AddComponent<platform::Camera>();
        camera.SetOrthographicSize(2);
        return camera;
    }
    std::shared_ptr<platform::Sprite> Square(int pixels) {
        return platform::Sprite::Whole(platform::Texture::FromImage(
            {pixels, pixels, std::vector<std::uint8_t>(static_cast<std::size_t>(pixels * pixels * 4), 255)}));
    }
    std::shared_ptr<platform::Material> MaterialFor(const char* shader) {
        return std::make_shared<platform::Material>(graphics_.FindShader(shader));
    }

    void AddLogic(platform::SceneObject& icon, platform::SpriteRenderer& brush) {
        platform::SceneObject& trail = Root("EraserParticles");
        auto& particles = trail.AddComponent<platform::ParticleSystem>();
        auto& logic = Root("ErasingModule").AddComponent<rubout::ErasingLogic>();
        logic_ = &logic;
        logic.eventManager = &hub_;
        logic.dataManager = &data_;
        logic.camForErasing = &AddCamera("Erasing Camera");
        logic.materialForErasing = MaterialFor("erasing");
        // As content/materials/Accumulate.json: the trail joins the mask by a Max blend.
        logic.materialForCopy = MaterialFor("sprite");
        logic.materialForCopy->SetBlendMode(platform::BlendMode::Max);
        logic.defaultSpriteMaterial = MaterialFor("sprite");
        logic.defaultParticlesMaterial = MaterialFor("particles");
        logic.particleForErasingTransform = trail;
        logic.particleForErasing = particles;
        logic.pointerTransform = icon;
        logic.pointerSpriteRenderer = brush;
        logic.interactableArea = area_;
        logic.Init();
    }

    void AddStage() {
        platform::SceneObject& stage = Root("Stage");
        rubout::LevelData& level = data_.levelData;
        level.DisableWhenErased = stage.CreateChild("Question");
        const auto add = [&](const char* name, Vec2 at, int pixels) -> platform::SpriteRenderer& {
            platform::SceneObject& object = stage.CreateChild(name);
            object.GetTransform().SetPosition({at.x, at.y, 0});
            auto& renderer = object.AddComponent<platform::SpriteRenderer>();
            renderer.SetSprite(Square(pixels));
            return renderer;
        };
        for (float x : {-1.2f, 0.0f, 1.2f}) {
            platform::SpriteRenderer& object = add("Object", {x, 0}, 100);
            object.GetObject().CreateChild("Done");
            level.ArrayOfErasingSpriteRenderers.emplace_back(object);
            level.EnableWhenErasedArray.emplace_back(object.GetObject().Child(0));
            level.CustomErasingPercent.push_back(1.5f);
        }
        level.NonPlayableErasingObjects.emplace();
        for (float x : {-0.6f, 0.6f}) level.NonPlayableErasingObjects->emplace_back(add("Decoy", {x, -1.5f}, 50));
        level.NonPlayExtendedZonesArray.assign(2, {});
        level.NonPlayOffsetPosArray.assign(2, {});
        level.BlockBounds.emplace();
        level.BlockBounds->emplace_back(add("Block", {0, 0.4f}, 20));
    }

    Vec2 Finger(Vec2 eraserAt) const {
        const platform::Vec3 screen = mainCam_->WorldToScreenPoint({eraserAt.x, eraserAt.y - 1, 0});
        return {screen.x, screen.y};
    }
    void Frame(const std::vector<platform::PointerEvent>& events) {
        runtime_.GetClock().BeginFrame(0);
        runtime_.GetPointer().BeginFrame(events);
        runtime_.RunLogicPhases();
        runtime_.RunClosingPhases();
    }

    std::unique_ptr<platform::Display> display_ = platform::Display::OpenNull({400, 400});
    platform::Graphics graphics_{display_->GetDevice(), ShaderFolder()};
    platform::Runtime runtime_{true};
    rubout::EventManager hub_;
    rubout::DataManager data_;
    platform::Camera* mainCam_ = nullptr;
    rubout::InteractableArea* area_ = nullptr;
    rubout::ErasingLogic* logic_ = nullptr;
    float frame_ = 0;
};

void StrokeLogicFrame(benchmark::State& state) {
    StrokeScene scene;
    for (auto _ : state) scene.StrokeFrame();
    state.counters["clearedCells"] = scene.ClearedCells();
}
BENCHMARK(StrokeLogicFrame);

}  // namespace
