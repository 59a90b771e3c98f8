#include "platform/content/engine/TextureLoader.h"

#include "platform/content/ContentCatalogue.h"
#include "platform/graphics/Texture.h"

namespace platform {

void RegisterTextureLoader(ContentCatalogue& catalogue) {
    catalogue.RegisterLoader<Texture>([](AssetContext& context) {
        return Texture::FromImage(context.Data().Image(), TextureFilter::Linear, context.Path());
    });
}

}  // namespace platform
