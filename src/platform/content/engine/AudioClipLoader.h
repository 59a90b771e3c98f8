// AudioClipLoader: sounds from .wav and .ogg files ("audio/win.ogg").
//
// Clips are decoded on the worker, with the file read, so a long piece of
// music costs the main thread nothing. With sound switched off altogether
// there is no clip and the field reads as none: an AudioSource without a
// clip is silent, which is what sound off means. A file that does not decode
// is reported by the audio module and reads as none too.
// Depends on audio/AudioClip (decoding needs the AudioSystem open).
#pragma once

namespace platform {

class ContentCatalogue;

void RegisterAudioClipLoader(ContentCatalogue& catalogue);

}  // namespace platform
