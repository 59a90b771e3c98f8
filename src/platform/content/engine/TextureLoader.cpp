#include "platform/content/engine/TextureLoader.h"

#include "platform/base/Log.h"
#include "platform/content/ContentCatalogue.h"
#include "platform/graphics/Texture.h"

namespace platform {
namespace {

// A live SVG texture rasterised anew at SCALE; a file that no longer reads
// leaves the texture as it was.
void RasteriseAnew(Texture& texture, float scale) {
    if (texture.SourceFile().extension() != ".svg") return;
    try {
        texture.Replace(
            ImageDecoder::DecodeFile(texture.SourceFile(), {.svgScale = scale, .rows = RowOrder::BottomFirst}));
    } catch (const std::exception& e) {
        Log::Error("{} keeps its pixels: {}", texture.Name(), e.what());
    }
}

}  // namespace

void RegisterTextureLoader(ContentCatalogue& catalogue) {
    catalogue.RegisterLoader<Texture>([](AssetContext& context) {
        // The decoded pixels go as soon as they are on the device.
        return Texture::FromImage(context.TakeImage(), TextureFilter::Linear, context.Path(), context.Data().File());
    });
    catalogue.OnArtRescaled([&catalogue](float scale) {
        catalogue.ForEachAlive<Texture>([scale](Texture& texture) { RasteriseAnew(texture, scale); });
    });
}

}  // namespace platform
