// OggFile: stereo samples to and from OGG Vorbis files.
//
// Write encodes at a fixed quality with a fixed stream serial number, so the
// same samples always give the same bytes. Read decodes a whole file, for
// the checks of the rendered sounds.
//
// Depends on: libvorbisenc, libvorbisfile.
#pragma once

#include <filesystem>

#include "Render.h"

namespace synth {

// Throws std::runtime_error when FILE cannot be written.
void WriteOgg(const Stereo& samples, const std::filesystem::path& file, float quality);
// Throws std::runtime_error when FILE is no stereo OGG Vorbis file.
Stereo ReadOgg(const std::filesystem::path& file);

}  // namespace synth
