// rubout-synth SCORES CONTENT: renders every score of SCORES (tools/audio/scores)
// into CONTENT (content/) and prints the levels of each file it wrote.
#include <cstdio>
#include <exception>

#include "Synthesizer.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: rubout-synth SCORES_DIR CONTENT_DIR\n");
        return 2;
    }
    try {
        std::printf("%-12s %8s %8s %8s %9s %6s\n", "sound", "seconds", "peak", "rms", "loudest", "seam");
        for (const synth::Score& score : synth::ReadScores(argv[1])) {
            const synth::Levels levels = synth::RenderToFile(score, argv[2]);
            std::printf("%-12s %8.2f %8.2f %8.2f %9.2f", score.name.c_str(), levels.seconds, levels.peakDb,
                        levels.rmsDb, levels.loudestDb);
            if (score.loop) std::printf(" %6.3f", levels.seam);
            std::printf("  -> %s\n", score.output.c_str());
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rubout-synth: %s\n", e.what());
        return 1;
    }
}
