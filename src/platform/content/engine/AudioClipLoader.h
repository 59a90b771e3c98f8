// AudioClipLoader: sounds from .wav and .ogg files ("audio/win.ogg").
//
// The worker reads the bytes; the clip is decoded on the main thread. With
// sound switched off altogether there is no clip, and the field reads as
// none: an AudioSource without a clip is silent, which is what sound off
// means. Depends on audio/AudioClip.
#pragma once

namespace platform {

class ContentCatalogue;

void RegisterAudioClipLoader(ContentCatalogue& catalogue);

}  // namespace platform
