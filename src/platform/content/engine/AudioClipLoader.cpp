#include "platform/content/engine/AudioClipLoader.h"

#include "platform/audio/AudioClip.h"
#include "platform/content/ContentCatalogue.h"

namespace platform {

void RegisterAudioClipLoader(ContentCatalogue& catalogue) {
    catalogue.RegisterLoader<AudioClip>(
        [](AssetContext& context) { return AudioClip::FromMemory(context.Data().Bytes()); });
}

}  // namespace platform
