// AudioComponents: the audio source as prefabs describe it.
//
//   { "type": "AudioSource", "clip": "audio/win.ogg", "volume": 1, "loop": false, "playOnCreate": false }
//
// Every field is optional; a missing one keeps the default.
// Depends on: audio/AudioSource, AudioClipLoader's clips, content.
#pragma once

namespace platform {

class ComponentRegistry;

void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace platform
