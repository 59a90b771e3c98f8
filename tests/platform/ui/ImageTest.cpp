// An image of on-demand art: drawn with its pixels from the first frame, and
// a pop-up's art asked for ahead, inactive images included.
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "RecordingDevice.h"
#include "UiScene.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture.h"
#include "platform/graphics/TextureSupply.h"
#include "platform/ui/CanvasRenderPass.h"

namespace platform {
namespace {

using testing::RecordingDevice;
using testing::UiScene;

// Hands out 2 x 1 pixels of 4 x 2 art, and counts what it was asked.
class CountingSupply final : public TextureSupply {
public:
    // Keeps addresses for comparison and does not read through them. Being a set, it shows which
    // textures were asked for but not how often.
    void Prefetch(const Texture& texture) override { prefetched.insert(&texture); }
    DecodedImage Pixels(const Texture&) override {
        ++decodes;
        // The buffer must hold width * height * 4 bytes: 2 * 1 * 4 = 8. Both sizes repeat those
        // given to Texture::OnDemand in the fixture.
        return {.width = 2, .height = 1, .rgba = std::vector<std::uint8_t>(8, 255), .authoredWidth = 4,
                .authoredHeight = 2};
    }
    void Forget(const Texture&) override {}

    std::set<const Texture*> prefetched;
    int decodes = 0;
};

class ImageTest : public UiScene {
protected:
    // Each call makes a new texture, so two images never share one and the addresses in prefetched
    // tell them apart.
    std::shared_ptr<Sprite> OnDemandSprite() {
        return Sprite::Whole(Texture::OnDemand({4, 2}, {2, 1}, "art/panel.svg", "panel.svg", supply));
    }

    RecordingDevice device{{540, 960}};
    Graphics graphics{device, RUBOUT_SOURCE_DIR "/content/shaders"};
    CanvasRenderPass pass{graphics, nullptr};
    std::shared_ptr<CountingSupply> supply = std::make_shared<CountingSupply>();
};

TEST_F(ImageTest, ArtNotOnTheDeviceIsPutThereByItsFirstDrawAndDrawnInThatFrame) {
    Image& panel = AddImage(canvas, "Panel", {0, 0}, {100, 100});
    panel.SetSprite(OnDemandSprite());
    const Texture& texture = *panel.GetSprite()->GetTexture();
    // Without this check the test could pass on a texture that had been uploaded before the draw.
    ASSERT_FALSE(texture.IsOnDevice());

    pass.Render();

    ASSERT_TRUE(texture.IsOnDevice());
    ASSERT_EQ(device.draws.size(), 1u);
    EXPECT_EQ(device.draws[0].texture, texture.Id()) << "its own art, not the white texture or none";
    // The device holds the two pixels that were decoded, not the authored width of 4.
    EXPECT_EQ(device.GetTextureDesc(texture.Id()).width, 2);
    // A second frame with nothing changed has to find the texture on the device and ask the supply
    // for no more pixels.
    pass.Render();
    EXPECT_EQ(supply->decodes, 1) << "decoded once while it stays on the device";
}

TEST_F(ImageTest, APopUpAsksAheadForTheArtOfEveryImageUnderItInactiveOnesToo) {
    SceneObject& popUp = AddRect(canvas, "PopUp", {0, 0}, {500, 500});
    // The pop-up's own object carries an image too, so the search has to include the root and not
    // just its children.
    Image& panel = popUp.AddComponent<Image>();
    panel.SetSprite(OnDemandSprite());
    Image& icon = AddImage(popUp, "Icon", {10, 10}, {50, 50});
    icon.SetSprite(OnDemandSprite());
    icon.GetObject().SetActive(false);
    AddImage(popUp, "Plain", {60, 10}, {50, 50});  // no sprite: nothing to ask for
    // A sibling of the pop-up with art of its own. The sets are compared exactly, so asking for
    // this one would fail the test.
    Image& elsewhere = AddImage(canvas, "Elsewhere", {0, 600}, {50, 50});
    elsewhere.SetSprite(OnDemandSprite());

    PrefetchArt(popUp);

    EXPECT_EQ(supply->prefetched, (std::set<const Texture*>{panel.GetSprite()->GetTexture().get(),
                                                             icon.GetSprite()->GetTexture().get()}));
    // Asking ahead goes through Prefetch alone; no pixels are decoded during the call.
    EXPECT_EQ(supply->decodes, 0);
}

}  // namespace
}  // namespace platform
