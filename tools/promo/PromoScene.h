// PromoScene: the cross-promotion clip, one SVG picture per moment.
//
// Zun, a red blob, hops from block to block across a meadow while the
// blocks scroll by, the sun turns and the clouds drift; every landing
// throws up a star. Everything moves in whole periods of the clip's
// length, so the last frame leads back into the first and the clip loops
// without a seam. The pieces are our own SVG drawings in tools/promo/art/
// (each a complete picture, so it can be opened on its own); the scene
// places copies of them with transforms.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace promo {

struct ClipFormat {
    int width = 480, height = 270;
    int framesPerSecond = 24;
    int frames = 192;  // 8 s
    double Seconds() const { return double(frames) / framesPerSecond; }
};

class PromoScene {
public:
    // Reads the pieces from ART_DIR; throws std::runtime_error when one is missing.
    PromoScene(const std::filesystem::path& artDir, ClipFormat format);

    // The whole picture at SECONDS into the clip, as an SVG document.
    std::string FrameAt(double seconds) const;

private:
    // The drawing inside piece NAME's <svg> element.
    const std::string& Piece(const std::string& name) const;
    std::string Place(const std::string& name, double x, double y, double scaleX = 1, double scaleY = 1,
                      double degrees = 0) const;

    ClipFormat format_;
    std::map<std::string, std::string> pieces_;
};

}  // namespace promo
