// GalleryRun: one language's walk through the whole level sequence, headless,
// with autoplay, keeping two frames of every stage: its start, once the task
// is up and before the first stroke (the player is held back a moment), and
// its reveal, a little after the win.
//
// It runs the game exactly as the binary wires it (GameAssets), in this
// process, from a fresh data folder, so every stage is seen in order from
// level 1. Depends on app/ (GameAssets), autoplay, the engine.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/ContentFolders.h"
#include "platform/image/ImageDecoder.h"

namespace rubout::gallery {

struct GalleryOptions {
    platform::ContentFolders content;
    std::filesystem::path dataDir;  // fresh and empty
    std::string language;
    int width = 270, height = 480;
    int levels = 0;  // the sequence's length
};

struct StageFrames {
    platform::DecodedImage start;
    platform::DecodedImage won;
};

// Throws std::runtime_error when a stage never starts or is never won.
std::vector<StageFrames> RenderSequence(const GalleryOptions& options);

}  // namespace rubout::gallery
