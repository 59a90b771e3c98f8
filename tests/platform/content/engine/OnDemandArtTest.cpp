// Art on the device only while it is drawn: what a load does with art of
// each keeping, how a draw brings it back, and a file that went away.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

#include "platform/base/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentCatalogue.h"
#include "platform/content/Instantiate.h"
#include "platform/content/SharedAssets.h"
#include "platform/content/engine/EngineContent.h"
#include "platform/content/engine/OnDemandArt.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/Texture.h"
#include "platform/render/null/NullRenderDevice.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

class OnDemandArtTest : public ::testing::Test {
protected:
    OnDemandArtTest() {
        std::filesystem::create_directories(root_);
        RegisterEngineContent(registry_, catalogue_);
        // The rule goes by file name here; the game's goes by where the art is shown.
        catalogue_.SetArtKeeping([](const nlohmann::json&, ArtKeepings& keepings) {
            keepings["art/pinned.svg"] = ArtKeeping::Always;
            keepings["art/shown.svg"] = ArtKeeping::WhileDrawn;
            keepings["art/hidden.svg"] = ArtKeeping::WhenDrawn;
        });
        catalogue_.SetArtScale(0.5f);
        for (const char* art : {"art/pinned.svg", "art/shown.svg", "art/hidden.svg"})
            Write(art, R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
                            <rect width="40" height="20" fill="red"/></svg>)");
        Write("prefabs/Panel.json", R"({ "name": "Panel", "children": [
          { "name": "pinned", "components": [ { "type": "SpriteRenderer", "sprite": "art/pinned.svg" } ] },
          { "name": "shown", "components": [ { "type": "SpriteRenderer", "sprite": "art/shown.svg" } ] },
          { "name": "hidden", "components": [ { "type": "SpriteRenderer", "sprite": "art/hidden.svg" } ] } ] })");
    }
    ~OnDemandArtTest() override { std::filesystem::remove_all(root_); }

    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }

    SceneObject& LoadPanel() {
        handle_ = catalogue_.LoadAsync("prefabs/Panel");
        for (int frame = 0; frame < 2000 && !handle_.IsDone(); ++frame) {
            catalogue_.Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(handle_.Succeeded()) << handle_.Error();
        return Instantiate(handle_.Asset());
    }

    static Texture& TextureOf(SceneObject& panel, const char* name) {
        return *panel.Find(name)->GetComponent<SpriteRenderer>()->GetSprite()->GetTexture();
    }

    // Frames in which only TEXTURE is drawn (or none, when null).
    void Frames(int count, const Texture* texture) {
        for (int frame = 0; frame < count; ++frame) {
            if (texture) texture->Id();
            catalogue_.Pump();
        }
    }

    std::filesystem::path root_ =
        std::filesystem::temp_directory_path() / ("rubout-on-demand-art-" + std::to_string(::getpid()));
    NullRenderDevice device_{{64, 64}};
    Graphics graphics_{device_, RUBOUT_SOURCE_DIR "/content/shaders"};
    Runtime runtime_{true};
    ComponentRegistry registry_;
    SharedAssets shared_;
    ContentCatalogue catalogue_{{root_}, registry_, shared_};
    LoadHandle handle_;
};

TEST_F(OnDemandArtTest, EachKeepingDecidesWhetherArtIsDecodedWithItsTemplateAndWhetherItLeavesTheDeviceUndrawn) {
    SceneObject& panel = LoadPanel();
    const struct {
        const char* name;
        bool onDeviceAfterLoad;
        bool leavesWhenUndrawn;
    } cases[] = {{"pinned", true, false}, {"shown", true, true}, {"hidden", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Texture& texture = TextureOf(panel, c.name);
        EXPECT_EQ(texture.IsOnDevice(), c.onDeviceAfterLoad);
        // Sprites are laid out in the authored size whether or not the art is decoded.
        EXPECT_EQ(texture.AuthoredWidth(), 40);
        EXPECT_EQ(texture.AuthoredHeight(), 20);
        EXPECT_EQ(texture.Width(), 20) << "the size it will be decoded at, at half scale";
    }
    EXPECT_EQ(device_.GetLiveCounts().textures, 2u);

    // Drawn now and then, within the idle time, nothing leaves.
    const Texture& hidden = TextureOf(panel, "hidden");
    const TextureId id = hidden.Id();
    EXPECT_TRUE(id);
    EXPECT_EQ(device_.GetTextureDesc(id).width, 20);
    for (int i = 0; i < 3; ++i) Frames(OnDemandArt::IdleFramesBeforeEviction - 1, &hidden);
    EXPECT_TRUE(hidden.IsOnDevice());

    // A second without a draw: interface art leaves, scene art stays.
    Frames(OnDemandArt::IdleFramesBeforeEviction, nullptr);
    for (const auto& c : cases) EXPECT_EQ(TextureOf(panel, c.name).IsOnDevice(), !c.leavesWhenUndrawn) << c.name;
    EXPECT_EQ(device_.GetLiveCounts().textures, 1u);

    // The next draw brings it back at the same size.
    EXPECT_EQ(device_.GetTextureDesc(TextureOf(panel, "shown").Id()).width, 20);
}

TEST_F(OnDemandArtTest, ArtAskedForAheadIsDecodedByTheWorkersAndTakenAtTheFirstDraw) {
    SceneObject& panel = LoadPanel();
    const Texture& hidden = TextureOf(panel, "hidden");
    hidden.Prefetch();
    catalogue_.FinishBackgroundWork();
    // The file goes: the first draw must use what the worker decoded ahead.
    std::filesystem::remove(root_ / "art/hidden.svg");
    EXPECT_EQ(device_.GetTextureDesc(hidden.Id()).width, 20);
}

TEST_F(OnDemandArtTest, ArtWhoseFileWentAwayIsDrawnAsNothingWithOneError) {
    SceneObject& panel = LoadPanel();
    std::filesystem::remove(root_ / "art/hidden.svg");
    const std::size_t errorsBefore = Log::ErrorCount();
    const Texture& hidden = TextureOf(panel, "hidden");
    const TextureId id = hidden.Id();
    ASSERT_TRUE(id) << "never texture 0, whatever that would draw";
    EXPECT_EQ(device_.GetTextureDesc(id).width, 1);
    EXPECT_EQ(Log::ErrorCount(), errorsBefore + 1);
    hidden.Id();
    EXPECT_EQ(Log::ErrorCount(), errorsBefore + 1) << "one error, not one per frame";
}

}  // namespace
}  // namespace platform
