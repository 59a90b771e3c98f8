/*
 * Gathers a folder's scores and takes each from notes to an encoded file and its levels.
 */
#include "Synthesizer.h"

#include <algorithm>

#include "OggFile.h"
#include "Render.h"

namespace synth {

std::vector<Score> ReadScores(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the sequence stable.
    std::sort(files.begin(), files.end());
    std::vector<Score> scores;
    for (const auto& file : files) scores.push_back(ReadScore(file));
    return scores;
}

Levels RenderToFile(const Score& score, const std::filesystem::path& contentRoot) {
    const std::filesystem::path file = contentRoot / score.output;
    std::filesystem::create_directories(file.parent_path());
    WriteOgg(Render(score), file, OggQuality);
    // Decodes the finished file, since lossy encoding can shift the peaks. WriteOgg has closed it
    // by then.
    return Measure(ReadOgg(file));
}

}  // namespace synth
