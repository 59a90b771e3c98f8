#include "platform/content/engine/TextureLoader.h"

#include "platform/base/Log.h"
#include "platform/content/ContentCatalogue.h"
#include "platform/content/engine/OnDemandArt.h"
#include "platform/graphics/Texture.h"

namespace platform {
namespace {

// A live SVG texture rasterised anew at SCALE; a file that no longer reads
// leaves the texture as it was. On-demand art off the device decodes at the
// new scale when next drawn.
void RasteriseAnew(Texture& texture, float scale) {
    if (texture.SourceFile().extension() != ".svg" || !texture.IsOnDevice()) return;
    try {
        texture.Replace(
            ImageDecoder::DecodeFile(texture.SourceFile(), {.svgScale = scale, .rows = RowOrder::BottomFirst}));
    } catch (const std::exception& e) {
        Log::Error("{} keeps its pixels: {}", texture.Name(), e.what());
    }
}

std::shared_ptr<Texture> Make(AssetContext& context, const std::shared_ptr<OnDemandArt>& onDemand, float scale) {
    const AssetData& data = context.Data();
    std::shared_ptr<Texture> texture;
    if (data.IsUndecodedImage()) {
        const ImageDecoder::PixelSize authored = data.UndecodedImageSize();
        const ImageDecoder::PixelSize pixels = data.File().extension() == ".svg"
                                                   ? ImageDecoder::ScaledSize(authored.width, authored.height, scale)
                                                   : authored;
        texture = Texture::OnDemand(authored, pixels, context.Path(), data.File(), onDemand);
    } else {
        // The decoded pixels go as soon as they are on the device.
        texture = Texture::FromImage(context.TakeImage(), TextureFilter::Linear, context.Path(), data.File());
        if (data.Keeping() == ArtKeeping::Always) return texture;
        texture->SetSupply(onDemand);
    }
    onDemand->Track(texture);
    return texture;
}

}  // namespace

void RegisterTextureLoader(ContentCatalogue& catalogue) {
    auto onDemand = std::make_shared<OnDemandArt>(
        [&catalogue](std::function<void()> decode) { catalogue.PostBackgroundWork(std::move(decode)); },
        [&catalogue] { return catalogue.ArtScale(); });
    catalogue.RegisterLoader<Texture>(
        [&catalogue, onDemand](AssetContext& context) { return Make(context, onDemand, catalogue.ArtScale()); });
    catalogue.OnPump([onDemand] { onDemand->Pump(); });
    // Textures may outlive the catalogue (an instance still holds one): they
    // decode on the main thread from then on.
    catalogue.OnClose([onDemand] { onDemand->Detach(); });
    catalogue.OnArtRescaled([&catalogue](float scale) {
        catalogue.ForEachAlive<Texture>([scale](Texture& texture) { RasteriseAnew(texture, scale); });
    });
}

}  // namespace platform
