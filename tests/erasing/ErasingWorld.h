// ErasingWorld: the erasing screen in small, on the headless GL device (the
// masks are read back from the GPU, so the null device would see every
// sprite as transparent).
//
// A 400 x 400 frame; the main camera shows 4 x 4 world units around the
// origin (100 pixels per unit) on a blue background and leaves out layer 8,
// where the eraser particles live; the erasing camera draws only that layer,
// onto the main render target, cleared black. The eraser icon is the real
// ErasingPointer with a 0.2-unit sprite, so the brush follows the finger as
// in the game. Stages are built in code with AddObject / AddDecoy /
// AddBlock and started with Load, which fills LevelData the way the level
// manager does and raises OnLevelLoaded.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "erasing/ErasingLogic.h"
#include "erasing/ErasingPointer.h"
#include "erasing/InteractableArea.h"
#include "platform/graphics/GraphicsWorld.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Sprite.h"
#include "services/OrvexController.h"

namespace rubout::testing {

class ErasingWorld : public ::testing::Test {
protected:
    static constexpr int kParticleLayer = 8;
    static constexpr platform::Color kBackground{0, 0, 1, 1};

    // A texture of WIDTH x HEIGHT pixels whose pixel (x, y), from the
    // bottom-left, is COLOR_AT(x, y).
    using Painter = std::function<platform::Color(int x, int y)>;

    void SetUp() override {
        world.emplace(platform::PixelSize{400, 400}, /*gl=*/true);
        if (!world->Ready()) GTEST_SKIP() << "no headless GL here";
        ads.m_eventManager = &hub;
        ads.dataManager = &data;
        AddCameras();
        AddEraser();
        AddModule();
    }

    platform::Scene& Scene() { return world->ActiveScene(); }
    platform::RenderDevice& Device() { return world->Device(); }

    std::shared_ptr<platform::Texture> Paint(int width, int height, const Painter& colorAt) {
        platform::DecodedImage image{width, height, {}};
        // Decoded images run from the top row down.
        for (int y = height - 1; y >= 0; --y)
            for (int x = 0; x < width; ++x) {
                const platform::Color c = colorAt(x, y);
                for (float channel : {c.r, c.g, c.b, c.a})
                    image.rgba.push_back(static_cast<std::uint8_t>(std::lround(channel * 255)));
            }
        return platform::Texture::FromImage(image, platform::TextureFilter::Point);
    }
    std::shared_ptr<platform::Sprite> SolidSprite(int size, platform::Color color) {
        return platform::Sprite::Whole(Paint(size, size, [color](int, int) { return color; }), 100);
    }

    // An erasable object at AT: child 0 "Done" (shown once erased), child 1
    // unused. SPRITE defaults to an opaque red 160-pixel square, 1.6 units
    // wide, whose mask cells are 10 pixels.
    platform::SpriteRenderer& AddObject(std::string name, platform::Vec2 at,
                                        std::shared_ptr<platform::Sprite> sprite = nullptr, float threshold = 0) {
        platform::SceneObject& object = Stage().CreateChild(std::move(name));
        object.GetTransform().SetPosition({at.x, at.y, 0});
        auto& renderer = object.AddComponent<platform::SpriteRenderer>();
        renderer.SetSprite(sprite ? std::move(sprite) : SolidSprite(160, {1, 0, 0, 1}));
        object.CreateChild("Done").SetActive(false);
        object.CreateChild("Unused");
        LevelData& level = data.levelData;
        level.ArrayOfErasingSpriteRenderers.emplace_back(renderer);
        level.EnableWhenErasedArray.emplace_back(object.Child(0));
        level.DisableWhenErasedPerIndex.emplace_back();
        level.NonPlayableErasingObjectsPerIndex.emplace_back();
        level.ExtendedZonesArray.emplace_back();
        level.OffsetPosArray.emplace_back();
        level.CustomErasingPercent.push_back(threshold);
        return renderer;
    }
    platform::SpriteRenderer& AddDecoy(platform::Vec2 at, int size = 100) {
        platform::SpriteRenderer& decoy = AddSprite("Decoy", at, size);
        LevelData& level = data.levelData;
        if (!level.NonPlayableErasingObjects) level.NonPlayableErasingObjects.emplace();
        level.NonPlayableErasingObjects->emplace_back(decoy);
        level.NonPlayExtendedZonesArray.emplace_back();
        level.NonPlayOffsetPosArray.emplace_back();
        return decoy;
    }
    platform::SpriteRenderer& AddBlock(platform::Vec2 at, int size = 40) {
        platform::SpriteRenderer& block = AddSprite("Block", at, size);
        LevelData& level = data.levelData;
        if (!level.BlockBounds) level.BlockBounds.emplace();
        level.BlockBounds->emplace_back(block);
        return block;
    }
    platform::SceneObject& Question() { return *Stage().Find("Question"); }

    // Prepares the stage as OnLevelLoaded does in the game, then draws one
    // frame so the objects have been seen by a camera.
    void Load() {
        data.levelData.DisableWhenErased = Question();
        hub.erasingEvents.OnLevelLoaded.Raise();
        Frame();
    }

    void Frame(std::vector<platform::PointerEvent> events = {}) {
        platform::Runtime& runtime = world->GetRuntime();
        runtime.GetClock().BeginFrame(0);
        runtime.GetPointer().BeginFrame(events);
        runtime.RunLogicPhases();
        world->Render();
        runtime.RunClosingPhases();
    }
    // The finger goes where the eraser comes to AT, one unit above it.
    void Press(platform::Vec2 at) {
        area->inInteractableArea = true;
        Frame({{platform::PointerEvent::Kind::Down, Finger(at)}});
    }
    void Move(platform::Vec2 to) { Frame({{platform::PointerEvent::Kind::Move, Finger(to)}}); }
    void Release() {
        area->inInteractableArea = false;
        Frame({{platform::PointerEvent::Kind::Up, world->GetRuntime().GetPointer().Position()}});
    }
    // A whole stroke through POINTS, holding still FRAMES at each so the
    // smoothed eraser arrives, then lifted.
    void Stroke(const std::vector<platform::Vec2>& points, int frames = 30) {
        Press(points.front());
        for (platform::Vec2 point : points)
            for (int i = 0; i < frames; ++i) Move(point);
        Release();
    }

    // Counts raises of NOTIFICATION.
    std::function<int()> Count(platform::Notification& notification) {
        auto count = std::make_shared<int>(0);
        notification.Attach(count.get(), "count", [count] { ++*count; });
        counters_.push_back(count);
        return [count] { return *count; };
    }

    // The frame's pixel at world point AT, RGBA8.
    std::vector<std::uint8_t> FramePixel(platform::Vec2 at) {
        const platform::Vec3 screen = mainCam->WorldToScreenPoint({at.x, at.y, 0});
        return Device().ReadPixels(Device().GetFrameTarget(),
                                   {static_cast<int>(screen.x), static_cast<int>(screen.y), 1, 1});
    }

    std::shared_ptr<platform::Material> MaterialFor(const std::string& shader) {
        return std::make_shared<platform::Material>(world->GetGraphics().FindShader(shader), shader);
    }

    std::optional<platform::testing::GraphicsWorld> world;
    EventManager hub;
    DataManager data;
    OrvexController ads;
    platform::Camera* mainCam = nullptr;
    platform::Camera* erasingCam = nullptr;
    platform::ParticleSystem* eraserParticles = nullptr;
    platform::ParticleSystem* winParticles = nullptr;
    platform::SceneObject* checkmark = nullptr;
    platform::SceneObject* stepCheckmark = nullptr;
    InteractableArea* area = nullptr;
    platform::SpriteRenderer* eraser = nullptr;
    ErasingLogic* logic = nullptr;

private:
    platform::SceneObject& Stage() {
        if (platform::SceneObject* stage = Scene().Find("Stage")) return *stage;
        platform::SceneObject& stage = Scene().CreateRoot("Stage");
        platform::SceneObject& question = stage.CreateChild("Question");
        question.GetTransform().SetPosition({0, 1.8f, 0});
        question.AddComponent<platform::SpriteRenderer>().SetSprite(SolidSprite(20, {1, 1, 1, 1}));
        return stage;
    }
    platform::SpriteRenderer& AddSprite(std::string name, platform::Vec2 at, int size) {
        platform::SceneObject& object = Stage().CreateChild(std::move(name));
        object.GetTransform().SetPosition({at.x, at.y, 0});
        auto& renderer = object.AddComponent<platform::SpriteRenderer>();
        renderer.SetSprite(SolidSprite(size, {0, 1, 0, 1}));
        return renderer;
    }

    platform::Vec2 Finger(platform::Vec2 eraserAt) {
        const platform::Vec3 screen = mainCam->WorldToScreenPoint({eraserAt.x, eraserAt.y - 1, 0});
        return {screen.x, screen.y};
    }

    platform::Camera& AddCamera(std::string name) {
        platform::SceneObject& object = Scene().CreateRoot(std::move(name));
        object.GetTransform().SetPosition({0, 0, -10});
        auto& camera = object.AddComponent<platform::Camera>();
        camera.SetOrthographicSize(2);
        return camera;
    }
    void AddCameras() {
        mainCam = &AddCamera("Main Camera");
        mainCam->SetMain(true);
        mainCam->SetBackgroundColor(kBackground);
        mainCam->SetCullingMask(~(1u << kParticleLayer));
        erasingCam = &AddCamera("Erasing Camera");
        erasingCam->SetDepth(-1);
        erasingCam->SetBackgroundColor(platform::Color::Black());
        erasingCam->SetCullingMask(1u << kParticleLayer);
    }
    void AddEraser() {
        area = &Scene().CreateRoot("InputArea").AddComponent<InteractableArea>();
        platform::SceneObject& icon = Scene().CreateRoot("Eraser");
        eraser = &icon.AddComponent<platform::SpriteRenderer>();
        eraser->SetSprite(SolidSprite(20, {1, 1, 1, 1}));
        auto& pointer = icon.AddComponent<ErasingPointer>();
        pointer.eventManager = &hub;
        pointer.eraserIcons = {eraser->GetSprite()};
        pointer.interactableArea = area;
    }
    void AddModule() {
        platform::SceneObject& trail = Scene().CreateRoot("EraserParticles");
        trail.SetLayer(kParticleLayer);
        eraserParticles = &trail.AddComponent<platform::ParticleSystem>();
        eraserParticles->SetStartSize(0.3f);
        eraserParticles->SetStartLifetime(100);
        eraserParticles->SetRateOverTime(0);
        eraserParticles->SetRateOverDistance(40);
        eraserParticles->SetMaterial(MaterialFor("particles"));
        winParticles = &Scene().CreateRoot("WinParticles").AddComponent<platform::ParticleSystem>();
        winParticles->SetPlayOnAwake(false);
        checkmark = &Scene().CreateRoot("Checkmark");
        stepCheckmark = &Scene().CreateRoot("StepCheckmark");

        logic = &Scene().CreateRoot("ErasingModule").AddComponent<ErasingLogic>();
        logic->eventManager = &hub;
        logic->dataManager = &data;
        logic->orvexController = &ads;
        logic->camForErasing = erasingCam;
        logic->materialForErasing = MaterialFor("erasing");
        logic->materialForErasing->SetFloat(ErasingLogic::HintAlphaAnimation, 1);
        logic->materialForCopy = MaterialFor("sprite");
        logic->materialForCopy->SetBlendMode(platform::BlendMode::Max);
        logic->defaultSpriteMaterial = MaterialFor("sprite");
        logic->defaultParticlesMaterial = MaterialFor("particles");
        logic->particleForErasingTransform = trail;
        logic->particleForErasing = eraserParticles;
        logic->winParticles = winParticles;
        logic->checkmark = *checkmark;
        logic->stepCheckmark = *stepCheckmark;
        logic->pointerTransform = eraser->GetObject();
        logic->pointerSpriteRenderer = eraser;
        logic->interactableArea = area;
        logic->Init();
    }

    std::vector<std::shared_ptr<int>> counters_;
};

}  // namespace rubout::testing
