// Synthesizer: every score of a folder rendered to its OGG Vorbis file.
//
// The game's sounds are made here and nowhere else: tools/audio/scores/*.json
// are their sources, content/audio/ holds what they render to. Rendering is
// deterministic, so running the tool again gives the committed files byte for
// byte; a test holds it to that.
#pragma once

#include <filesystem>
#include <vector>

#include "Analysis.h"
#include "Score.h"

namespace synth {

// Vorbis quality: transparent for these soft sounds, about 110 kbit/s.
constexpr float OggQuality = 0.3f;

// The scores of FOLDER, in file-name order.
std::vector<Score> ReadScores(const std::filesystem::path& folder);

// Renders SCORE into CONTENT_ROOT / score.output and measures what it wrote.
Levels RenderToFile(const Score& score, const std::filesystem::path& contentRoot);

}  // namespace synth
