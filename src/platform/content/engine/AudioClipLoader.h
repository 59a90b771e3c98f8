// AudioClipLoader: sounds from .wav and .ogg files ("audio/win.ogg").
//
// Effects are decoded on the worker, with the file read, so they start
// without delay and cost the main thread nothing. Files under audio/music/
// are streamed instead: the clip keeps the compressed file and decodes it as
// it plays, so a long piece of music takes its file's size in memory, not
// its decoded size. With sound switched off altogether there is no clip and
// the field reads as none: an AudioSource without a clip is silent, which is
// what sound off means. A file that does not decode is reported by the audio
// module and reads as none too.
// Depends on audio/AudioClip (decoding needs the AudioSystem open).
#pragma once

#include <string_view>

namespace platform {

class ContentCatalogue;

inline constexpr std::string_view StreamedAudioFolder = "audio/music/";

// PATH (a content path) is music, to be streamed rather than decoded.
bool IsStreamedAudioPath(std::string_view path);

void RegisterAudioClipLoader(ContentCatalogue& catalogue);

}  // namespace platform
