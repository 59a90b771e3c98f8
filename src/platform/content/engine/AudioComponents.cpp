/*
 * Registers one reader that copies an audio source's JSON fields onto the component through its
 * setters, with the clip resolved as an asset by the reader.
 */
#include "platform/content/engine/AudioComponents.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentReader.h"

namespace platform {

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Register<AudioSource>("AudioSource", [](AudioSource& source, const nlohmann::json& fields,
                                                     ContentReader& in) {
        // Set without a check, so a null result leaves the source with no clip; the fields below
        // start from the source's current values.
        source.SetClip(in.Asset<AudioClip>(fields, "clip"));
        in.ReadInto(fields, "volume", source.Volume(), [&](float volume) { source.SetVolume(volume); });
        in.ReadInto(fields, "loop", source.Loop(), [&](bool loop) { source.SetLoop(loop); });
        in.ReadInto(fields, "playOnCreate", source.PlayOnCreate(), [&](bool play) { source.SetPlayOnCreate(play); });
    });
}

}  // namespace platform
