#include "promo/PromoScene.h"

#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>

namespace promo {
namespace {

constexpr const char* kPieces[] = {"sky", "sun", "cloud", "hills", "block", "zun", "star"};
constexpr double kPi = std::numbers::pi;

// The body of an <svg> document: what lies between its opening and closing tags.
std::string InnerDrawing(const std::string& svg, const std::string& name) {
    const std::size_t open = svg.find("<svg");
    const std::size_t bodyStart = open == std::string::npos ? open : svg.find('>', open);
    const std::size_t bodyEnd = svg.rfind("</svg>");
    if (bodyStart == std::string::npos || bodyEnd == std::string::npos || bodyEnd < bodyStart)
        throw std::runtime_error("art piece '" + name + "' is not an <svg> document");
    return svg.substr(bodyStart + 1, bodyEnd - bodyStart - 1);
}

}  // namespace

PromoScene::PromoScene(const std::filesystem::path& artDir, ClipFormat format) : format_(format) {
    for (const char* name : kPieces) {
        std::ifstream in(artDir / (std::string(name) + ".svg"), std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + (artDir / (std::string(name) + ".svg")).string());
        pieces_[name] = InnerDrawing({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, name);
    }
}

const std::string& PromoScene::Piece(const std::string& name) const { return pieces_.at(name); }

std::string PromoScene::Place(const std::string& name, double x, double y, double scaleX, double scaleY,
                              double degrees) const {
    return fmt::format("<g transform=\"translate({:.2f} {:.2f}) rotate({:.2f}) scale({:.3f} {:.3f})\">{}</g>\n", x, y,
                       degrees, scaleX, scaleY, Piece(name));
}

std::string PromoScene::FrameAt(double seconds) const {
    const double length = format_.Seconds();
    const double phase = std::fmod(seconds, length) / length;  // 0..1 over the clip
    const double w = format_.width;

    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 480 270\">\n",
        format_.width, format_.height);
    svg += Piece("sky");
    // The sun turns once per clip and breathes twice.
    svg += Place("sun", 400, 62, 1 + 0.04 * std::sin(4 * kPi * phase), 1 + 0.04 * std::sin(4 * kPi * phase),
                 360 * phase);
    // Clouds cross the picture once (far) or twice (near) per clip.
    const struct {
        double start, y, scale;
        int crossings;
    } clouds[] = {{60, 40, 0.8, 1}, {300, 80, 0.6, 1}, {180, 120, 1.0, 2}};
    for (const auto& cloud : clouds) {
        const double span = w + 140;
        const double x = std::fmod(cloud.start - span * cloud.crossings * phase + 10 * span, span) - 70;
        svg += Place("cloud", x, cloud.y, cloud.scale, cloud.scale);
    }
    svg += Piece("hills");

    // Sixteen hops per clip: one block width scrolls by per hop.
    constexpr int kHops = 16;
    constexpr double kBlockStep = 72;
    const double hop = phase * kHops;
    const double within = hop - std::floor(hop);
    const double scroll = within * kBlockStep;
    const double heights[] = {176, 156, 186, 150, 170, 160, 182, 154};
    auto heightOf = [&](int block) { return heights[((block % 8) + 8) % 8]; };
    const int first = static_cast<int>(std::floor(hop));
    for (int k = -1; k < 9; ++k) {
        const double x = 48 + k * kBlockStep - scroll;
        svg += Place("block", x, heightOf(first + k));
    }

    // Zun stands on block 2 (from the left) and jumps to the next in an arc.
    const double zunX = 48 + 2 * kBlockStep;
    const double from = heightOf(first + 2), to = heightOf(first + 3);
    const double baseY = from + (to - from) * within;
    const double arc = 58 * std::sin(kPi * within);
    // Squash on landing and take-off, stretch in the air.
    const double squash = within < 0.12 ? 1 - 0.25 * (1 - within / 0.12) : within > 0.9 ? 1 - 0.25 * (within - 0.9) / 0.1
                                                                                        : 1 + 0.06 * std::sin(kPi * within);
    svg += Place("zun", zunX, baseY + 3 - arc, 1 / std::sqrt(squash), squash, 8 * std::sin(2 * kPi * within));

    // The star of the last landing rises and fades above Zun's head.
    const double starY = from - 84 - 50 * within;
    const double starScale = 0.6 + 0.6 * within;
    svg += fmt::format("<g opacity=\"{:.3f}\">", 1 - within);
    svg += Place("star", zunX - 56 - 20 * within, starY, starScale, starScale, 180 * within);
    svg += "</g>\n</svg>\n";
    return svg;
}

}  // namespace promo
