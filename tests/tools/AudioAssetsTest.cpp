// The game's sounds: made by rubout-synth from the scores, committed under
// content/audio/, and fit to ship.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio/OggFile.h"
#include "audio/Synthesizer.h"

namespace synth {
namespace {

const std::filesystem::path Source = RUBOUT_SOURCE_DIR;

// Binary mode keeps the bytes as they are on disk, which the exact comparison below depends on.
std::vector<char> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AudioAssets, TheCommittedFilesAreExactlyWhatTheScoresRenderTo) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("rubout-synth-" + std::to_string(::getpid()));
    for (const Score& score : ReadScores(Source / "tools/audio/scores")) {
        SCOPED_TRACE(score.name);
        RenderToFile(score, scratch);
        // Compares whole files byte for byte, so a change to a score, the synthesizer or the
        // encoder settings that alters the output needs the sounds rendered and committed again.
        EXPECT_EQ(Bytes(scratch / score.output), Bytes(Source / "content" / score.output))
            << "run build/tools/rubout-synth tools/audio/scores content";
    }
    std::filesystem::remove_all(scratch);
}

TEST(AudioAssets, EveryFilePeaksBelowMinusOneDbfsEffectsEndInSilenceAndTheMusicLoopsSmoothlyUnderThem) {
    std::vector<Levels> effects;
    // Holds the levels of the looping score. The comparison with the effects waits until every
    // score has been measured, because the music may come anywhere in the list.
    Levels music;
    int loops = 0;
    for (const Score& score : ReadScores(Source / "tools/audio/scores")) {
        SCOPED_TRACE(score.name);
        const Levels levels = Measure(ReadOgg(Source / "content" / score.output));
        EXPECT_LT(levels.peakDb, -1.0) << "no clipping, with room for the decoder";
        if (score.loop) {
            ++loops;
            music = levels;
            EXPECT_GE(levels.seconds, 60.0);
            EXPECT_LT(levels.seam, 0.5) << "the step across the seam is no bigger than the music's own steps";
        } else {
            EXPECT_LT(levels.tailDb, -40.0) << "a one-shot ends in silence, not in a click";
            effects.push_back(levels);
        }
    }
    // With no loop, music would hold no measurement; with two, only the last would be compared.
    // The limit below is 3 dB: an effect whose loudest part is at -12 dB needs music at -15 dB RMS
    // or lower.
    ASSERT_EQ(loops, 1);
    for (const Levels& effect : effects)
        EXPECT_LE(music.rmsDb, effect.loudestDb - 3) << "the music sits a few dB under every effect";
}

}  // namespace
}  // namespace synth
