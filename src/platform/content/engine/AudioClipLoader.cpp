/*
 * Splits audio loading in two steps: a decoder per file extension makes the clip from the file's
 * bytes, and the AudioClip loader later hands out that finished clip.
 */
#include "platform/content/engine/AudioClipLoader.h"

#include "platform/audio/AudioClip.h"
#include "platform/content/ContentCatalogue.h"

namespace platform {

bool IsStreamedAudioPath(std::string_view path) { return path.starts_with(StreamedAudioFolder); }

void RegisterAudioClipLoader(ContentCatalogue& catalogue) {
    for (const char* extension : {".wav", ".ogg"})
        catalogue.RegisterFileDecoder(extension, [](std::span<const std::uint8_t> bytes, const std::string& path) {
            const std::string name = AudioClip::NameOf(path);
            return std::static_pointer_cast<void>(
                IsStreamedAudioPath(path) ? AudioClip::StreamFromMemory({bytes.begin(), bytes.end()}, name)
                                          : AudioClip::FromMemory(bytes, name));
        });
    // The decoder stored the clip as a void pointer, so this cast must name the same type it was
    // made from.
    catalogue.RegisterLoader<AudioClip>(
        [](AssetContext& context) { return std::static_pointer_cast<AudioClip>(context.Data().Decoded()); });
}

}  // namespace platform
