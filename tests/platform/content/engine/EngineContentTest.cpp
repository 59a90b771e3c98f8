// The engine's own content: art, sprites, materials and the graphics and
// audio components, read from a stage as the game writes them.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentCatalogue.h"
#include "platform/content/Instantiate.h"
#include "platform/content/SharedAssets.h"
#include "platform/content/engine/EngineContent.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/Texture.h"
#include "platform/render/null/NullRenderDevice.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

// Members are declared in the order they depend on each other: the device before the graphics
// built on it, and the catalogue after the registry and shared assets it is given. Destruction
// runs the other way, so the catalogue goes first.
class EngineContentTest : public ::testing::Test {
protected:
    EngineContentTest() {
        std::filesystem::create_directories(root_);
        RegisterEngineContent(registry_, catalogue_);
        Write("art/sheet.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
                                    <rect width="40" height="20" fill="red"/></svg>)");
        Write("materials/Erase.json", R"({ "shader": "sprite", "blend": "Additive",
          "textures": { "_MaskTex": "art/sheet.svg" }, "floats": { "_IsHint": 1 },
          "vectors": { "_MinPos": [1, 2] }, "ints": { "_Steps": 4 } })");
    }
    ~EngineContentTest() override { std::filesystem::remove_all(root_); }

    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }

    // Pumps the catalogue until the load is done, but gives up after 2000 rounds of at least a
    // millisecond each. The handle is returned either way, so a caller has to check Succeeded
    // before using the asset.
    LoadHandle LoadNow(const std::string& address) {
        LoadHandle handle = catalogue_.LoadAsync(address);
        for (int frame = 0; frame < 2000 && !handle.IsDone(); ++frame) {
            catalogue_.Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return handle;
    }

    // A tenth of a second of 8-bit mono silence at 8 kHz, as a WAV file.
    void WriteWav(const std::string& path) {
        // 800 samples at 8000 a second last 0.1 seconds. With one byte per sample the same number
        // also serves as the size of the data.
        const std::uint32_t samples = 800;
        std::string wav;
        // Appends the lowest BYTES bytes of VALUE, least significant first, as WAV requires: 8000
        // is 0x1F40, so put(8000, 4) writes 40 1F 00 00.
        auto put = [&](std::uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>(value >> (8 * i) & 0xff));
        };
        wav += "RIFF";
        // The RIFF size covers all that follows it: 4 bytes for WAVE, 24 for the format chunk and
        // 8 for the data header make 36, and the samples bring it to 836.
        put(36 + samples, 4);
        wav += "WAVEfmt ";
        // In order: a 16-byte format chunk, PCM, one channel, 8000 samples a second, 8000 bytes a
        // second, one byte per sample frame, 8 bits per sample. The rates and sizes must agree if
        // the channel count or sample width changes.
        put(16, 4), put(1, 2), put(1, 2), put(8000, 4), put(8000, 4), put(1, 2), put(8, 2);
        wav += "data";
        put(samples, 4);
        // 8-bit WAV samples are unsigned, so silence is the midpoint 128; zeros would be the
        // lowest level.
        wav.append(samples, static_cast<char>(128));
        std::filesystem::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path, std::ios::binary) << wav;
    }

    std::size_t LiveTextures() const { return device_.GetLiveCounts().textures; }

    // The process id keeps test programs that run at the same time apart. Tests within one process
    // reuse the folder, which each fixture creates and removes again.
    std::filesystem::path root_ = std::filesystem::temp_directory_path() /
                                  ("rubout-engine-content-" + std::to_string(::getpid()));
    NullRenderDevice device_{{64, 64}};
    Graphics graphics_{device_, RUBOUT_SOURCE_DIR "/content/shaders"};
    Runtime runtime_{true};
    ComponentRegistry registry_;
    SharedAssets shared_;
    ContentCatalogue catalogue_{{root_}, registry_, shared_};
};

TEST_F(EngineContentTest, AStageReadsItsSpritesMaterialsCameraAndSound) {
    Write("prefabs/Stage.json", R"({ "name": "Stage", "children": [
      { "name": "Whole", "components": [ { "type": "SpriteRenderer", "sprite": "art/sheet.svg",
                                           "color": [1, 0, 0, 0.5], "sortingOrder": 3,
                                           "material": "materials/Erase.json" } ] },
      { "name": "Cut", "components": [ { "type": "SpriteRenderer",
          "sprite": { "texture": "art/sheet.svg", "rect": [0, 0, 20, 10], "pivot": [0, 1], "pixelsPerUnit": 10 } } ] },
      { "name": "Eye", "components": [ { "type": "Camera", "main": true, "orthographicSize": 9.6,
                                         "clearMode": "Nothing", "cullingMask": 1 } ] },
      { "name": "Speaker", "components": [ { "type": "AudioSource", "volume": 0.25, "loop": true } ] } ] })");
    LoadHandle handle = LoadNow("prefabs/Stage");
    ASSERT_TRUE(handle.Succeeded()) << handle.Error();
    SceneObject& stage = Instantiate(handle.Asset());

    const SpriteRenderer& whole = *stage.Find("Whole")->GetComponent<SpriteRenderer>();
    ASSERT_NE(whole.GetSprite(), nullptr);
    // A sprite given as a bare address takes the whole 40 by 20 image, a centred pivot and 100
    // pixels per unit. Cut below spells these values out instead.
    EXPECT_EQ(whole.GetSprite()->GetRect(), (Rect{0, 0, 40, 20}));
    EXPECT_EQ(whole.GetSprite()->Pivot(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(whole.GetSprite()->PixelsPerUnit(), 100);
    EXPECT_EQ(whole.GetColor(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(whole.SortingOrder(), 3);
    const Material& erase = *whole.GetSharedMaterial();
    EXPECT_EQ(erase.GetShader()->Name(), "sprite");
    EXPECT_EQ(erase.GetBlendMode(), BlendMode::Additive);
    EXPECT_EQ(erase.GetTexture("_MaskTex"), whole.GetSprite()->GetTexture()) << "one texture per art file";
    EXPECT_EQ(erase.GetFloat("_IsHint"), 1);
    // The file gives only two numbers; the components it leaves out read as zero.
    EXPECT_EQ(erase.GetVector("_MinPos"), (Vec4{1, 2, 0, 0}));
    EXPECT_EQ(erase.GetInt("_Steps"), 4);

    const Sprite& cut = *stage.Find("Cut")->GetComponent<SpriteRenderer>()->GetSprite();
    EXPECT_EQ(cut.GetRect(), (Rect{0, 0, 20, 10}));
    EXPECT_EQ(cut.Pivot(), (Vec2{0, 1}));
    EXPECT_EQ(cut.PixelsPerUnit(), 10);
    EXPECT_EQ(cut.GetTexture(), whole.GetSprite()->GetTexture());

    const Camera& eye = *stage.Find("Eye")->GetComponent<Camera>();
    EXPECT_TRUE(eye.IsMain());
    EXPECT_EQ(eye.OrthographicSize(), 9.6f);
    EXPECT_EQ(eye.GetClearMode(), Camera::ClearMode::Nothing);
    EXPECT_EQ(eye.CullingMask(), 1u);

    const AudioSource& speaker = *stage.Find("Speaker")->GetComponent<AudioSource>();
    EXPECT_EQ(speaker.Volume(), 0.25f);
    EXPECT_TRUE(speaker.Loop());

    // Whole, Cut and the material all use the same art, and the device still holds one texture for
    // the three of them.
    EXPECT_EQ(LiveTextures(), 1u);
    catalogue_.Release(handle);
    // The references taken from the stage above dangle from here on, so only the device's count is
    // checked afterwards.
    runtime_.Scenes().DestroyImmediate(stage);
    EXPECT_EQ(LiveTextures(), 0u);
}

// The screen decides the size art is rasterised at; a sprite's layout never
// changes with it, and live art is rasterised anew only past the factor.
TEST_F(EngineContentTest, ArtFollowsTheScreenWithoutMovingASpriteAndRedrawsOnlyPastTheFactor) {
    // The scale depends on the width alone: a screen 50 wide gives 0.5, and the 40-pixel art is
    // then rasterised 20 wide.
    catalogue_.SetArtScaleRule([](int width, int) { return static_cast<float>(width) / 100; });
    catalogue_.FollowScreen(50, 100);
    Write("prefabs/Stage.json", R"({ "name": "Stage", "children": [
      { "name": "Cut", "components": [ { "type": "SpriteRenderer",
          "sprite": { "texture": "art/sheet.svg", "rect": [20, 0, 20, 10] } } ] } ] })");
    LoadHandle handle = LoadNow("prefabs/Stage");
    ASSERT_TRUE(handle.Succeeded()) << handle.Error();
    SceneObject& stage = Instantiate(handle.Asset());
    const Sprite& cut = *stage.Find("Cut")->GetComponent<SpriteRenderer>()->GetSprite();
    // Held across all the steps below: redrawing changes this texture in place, so neither the
    // sprite nor the reference has to be fetched again.
    const Texture& art = *cut.GetTexture();

    // Each step is judged against the size last drawn. From 50, widths 55 and 45 would want 22 and
    // 18 pixels, which is too close to 20 to redraw. 100 doubles the scale and gives 40; 250 would
    // want 100 but stays at the authored 40. 30 gives 12, and 26, wanting about 10, keeps it.
    const struct {
        int screenWidth;
        int textureWidth;
    } steps[] = {{50, 20}, {55, 20}, {45, 20}, {100, 40}, {250, 40}, {30, 12}, {26, 12}};
    for (const auto& step : steps) {
        catalogue_.FollowScreen(step.screenWidth, 100);
        SCOPED_TRACE(step.screenWidth);
        EXPECT_EQ(art.Width(), step.textureWidth);
        EXPECT_EQ(art.Height(), step.textureWidth / 2);
        EXPECT_EQ(art.AuthoredWidth(), 40);
        EXPECT_EQ(cut.GetRect(), (Rect{20, 0, 20, 10}));
        // The fractions are taken from the authored size: 20/40 across and 10/20 down. Measured
        // against the 20-pixel texture of the first step, the left edge would wrongly land at 1.
        EXPECT_EQ(cut.UvRect(), (Rect{0.5f, 0, 0.5f, 0.5f}));
        // Extents are half sizes in units: 20 pixels at the default 100 per unit are 0.2 wide,
        // hence 0.1, and 10 pixels give 0.05.
        EXPECT_EQ(cut.LocalBounds().extents, (Vec3{0.1f, 0.05f, 0}));
        // A redraw must free the texture it replaces, or this count would grow with each change of
        // size.
        EXPECT_EQ(LiveTextures(), 1u);
    }
    catalogue_.Release(handle);
    runtime_.Scenes().DestroyImmediate(stage);
}

TEST_F(EngineContentTest, AnAudioSourceGetsItsClipDecodedWithTheLoad) {
    AudioSystem audio(AudioDevice::Silent);
    if (!audio.IsOpen()) GTEST_SKIP() << "no audio device, not even the silent one";
    WriteWav("audio/beep.wav");
    Write("prefabs/Beeper.json", R"({ "components": [ { "type": "AudioSource", "clip": "audio/beep.wav" } ] })");

    LoadHandle handle = LoadNow("prefabs/Beeper");
    ASSERT_TRUE(handle.Succeeded()) << handle.Error();
    SceneObject& beeper = Instantiate(handle.Asset());
    EXPECT_NE(beeper.GetComponent<AudioSource>()->Clip(), nullptr);
    // Destroyed by hand while the audio system still exists: that is a local, gone before the
    // fixture's runtime.
    runtime_.Scenes().DestroyImmediate(beeper);
}

TEST_F(EngineContentTest, BrokenGraphicsContentNamesWhatIsWrong) {
    // Each pair is a prefab and a piece of the error its load must report. The second fault sits
    // in a material the prefab refers to, and the message has to name that file.
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "components": [ { "type": "SpriteRenderer", "sprite": { "rect": [0, 0, 1, 1] } } ] })",
         "SpriteRenderer.sprite: a sprite description needs a \"texture\""},
        {R"({ "components": [ { "type": "SpriteRenderer", "material": "materials/Odd.json" } ] })",
         "materials/Odd.json: blend \"Sparkly\""},
        {R"({ "components": [ { "type": "Camera", "clearMode": "Sometimes" } ] })",
         "Camera.clearMode: \"Sometimes\" is none of SolidColor, Nothing"},
    };
    Write("materials/Odd.json", R"({ "blend": "Sparkly" })");
    // All files are written before the first load, because content is indexed then; merging this
    // loop with the next would leave the later prefabs unindexed.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        Write("prefabs/Broken" + std::to_string(i) + ".json", cases[i].first);

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        LoadHandle handle = LoadNow("prefabs/Broken" + std::to_string(i));
        // EXPECT rather than ASSERT, so that one wrong case does not hide the results of the
        // others.
        EXPECT_FALSE(handle.Succeeded());
        EXPECT_NE(handle.Error().find(cases[i].second), std::string::npos) << handle.Error();
    }
}

}  // namespace
}  // namespace platform
