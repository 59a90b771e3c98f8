#include "platform/content/engine/TextureLoader.h"

#include "platform/content/ContentCatalogue.h"
#include "platform/graphics/Texture.h"

namespace platform {

void RegisterTextureLoader(ContentCatalogue& catalogue) {
    catalogue.RegisterLoader<Texture>([](AssetContext& context) {
        // The decoded pixels go as soon as they are on the device.
        return Texture::FromImage(context.TakeImage(), TextureFilter::Linear, context.Path(), context.Data().File());
    });
}

}  // namespace platform
