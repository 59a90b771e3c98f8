// PromoClip: the whole clip, from the art pieces to the encoded file.
//
// RenderClip rasterises every frame of PromoScene with the engine's SVG
// decoder (SDL_image) and encodes them with TheoraEncoder. The poster, the
// picture a player shows until the video runs (and when it cannot), is the
// first frame as an SVG document. Tests compare both with the committed
// files; the tool writes them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/image/ImageDecoder.h"
#include "promo/PromoScene.h"

namespace promo {

// Where the outputs go, under the content folder.
inline constexpr const char* ClipPath = "video/promo.ogv";
inline constexpr const char* PosterPath = "art/ui/promo/poster.svg";

struct ClipReport {
    ClipFormat format;
    std::size_t bytes = 0;
};

std::vector<std::uint8_t> RenderClip(const std::filesystem::path& artDir, ClipFormat format = {});
std::string RenderPoster(const std::filesystem::path& artDir, ClipFormat format = {});
// Frame FRAME as pixels, to look at one moment of the clip.
platform::DecodedImage RenderFrame(const PromoScene& scene, ClipFormat format, int frame);
// Writes the clip and the poster under CONTENT_DIR.
ClipReport RenderToContent(const std::filesystem::path& artDir, const std::filesystem::path& contentDir);

}  // namespace promo
