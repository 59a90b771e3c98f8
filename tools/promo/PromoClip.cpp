/*
 * Renders the promo clip frame by frame through the SVG scene and the image decoder, hands the
 * pixels to the encoder in order, and stores the encoded bytes and the poster on disk.
 * RenderToContent drives the rest: it builds the clip fully in memory before writing it, so a
 * scene, decoding or encoding error leaves existing outputs untouched. The poster comes from the
 * same scene at second 0.
 */
#include "promo/PromoClip.h"

#include <fstream>
#include <stdexcept>

#include "promo/TheoraEncoder.h"

namespace promo {
namespace {

void WriteFile(const std::filesystem::path& file, const void* bytes, std::size_t size) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

platform::DecodedImage RenderFrame(const PromoScene& scene, ClipFormat format, int frame) {
    const std::string svg = scene.FrameAt(double(frame) / format.framesPerSecond);
    platform::DecodedImage image = platform::ImageDecoder::DecodeBytes(
        {reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size()}, "promo frame " + std::to_string(frame));
    // The encoder checks just the byte count, so a picture with width and height swapped would
    // pass there and come out scrambled.
    if (image.width != format.width || image.height != format.height)
        throw std::runtime_error("a frame rasterised at the wrong size");
    return image;
}

std::vector<std::uint8_t> RenderClip(const std::filesystem::path& artDir, ClipFormat format) {
    const PromoScene scene(artDir, format);
    TheoraEncoder encoder({format.width, format.height, format.framesPerSecond});
    // Frame indexes stop one short of the clip's length: with 192 frames at 24 per second the last
    // is drawn at 191 / 24 = 7.96 s, because second 8 would repeat frame 0.
    for (int frame = 0; frame < format.frames; ++frame)
        encoder.Add(RenderFrame(scene, format, frame).rgba, frame + 1 == format.frames);
    return encoder.File();
}

std::string RenderPoster(const std::filesystem::path& artDir, ClipFormat format) {
    return PromoScene(artDir, format).FrameAt(0);
}

ClipReport RenderToContent(const std::filesystem::path& artDir, const std::filesystem::path& contentDir) {
    const ClipFormat format;
    const std::vector<std::uint8_t> clip = RenderClip(artDir, format);
    WriteFile(contentDir / ClipPath, clip.data(), clip.size());
    const std::string poster = RenderPoster(artDir, format);
    WriteFile(contentDir / PosterPath, poster.data(), poster.size());
    return {format, clip.size()};
}

}  // namespace promo
