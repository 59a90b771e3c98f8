/*
 * Fans one call out to the engine's registration functions: asset loaders go to the catalogue,
 * component readers to the registry. A further engine loader or reader group needs its own call
 * here to be included.
 */
#include "platform/content/engine/EngineContent.h"

#include "platform/content/engine/AudioClipLoader.h"
#include "platform/content/engine/AudioComponents.h"
#include "platform/content/engine/GraphicsComponents.h"
#include "platform/content/engine/MaterialLoader.h"
#include "platform/content/engine/SpriteLoader.h"
#include "platform/content/engine/TextureLoader.h"

namespace platform {

void RegisterEngineContent(ComponentRegistry& registry, ContentCatalogue& catalogue) {
    RegisterTextureLoader(catalogue);
    RegisterSpriteLoader(catalogue);
    RegisterMaterialLoader(catalogue);
    RegisterAudioClipLoader(catalogue);
    RegisterGraphicsComponents(registry);
    RegisterAudioComponents(registry);
}

}  // namespace platform
