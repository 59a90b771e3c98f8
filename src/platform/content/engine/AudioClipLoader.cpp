#include "platform/content/engine/AudioClipLoader.h"

#include "platform/audio/AudioClip.h"
#include "platform/content/ContentCatalogue.h"

namespace platform {

void RegisterAudioClipLoader(ContentCatalogue& catalogue) {
    for (const char* extension : {".wav", ".ogg"})
        catalogue.RegisterFileDecoder(extension, [](std::span<const std::uint8_t> bytes, const std::string&) {
            return std::static_pointer_cast<void>(AudioClip::FromMemory(bytes));
        });
    catalogue.RegisterLoader<AudioClip>(
        [](AssetContext& context) { return std::static_pointer_cast<AudioClip>(context.Data().Decoded()); });
}

}  // namespace platform
