// rubout-promo ART_DIR CONTENT_DIR [--png FRAME:FILE ...]: renders the
// cross-promotion clip from the SVG pieces of ART_DIR (tools/promo/art),
// encodes it with libtheora to CONTENT_DIR/video/promo.ogv and writes its
// poster, CONTENT_DIR/art/ui/promo/poster.svg. The same pieces give the
// same files byte for byte. Prints the clip's length, size and bit rate.
// --png saves one frame as a PNG, to look at a moment of it.
#include <cstdio>
#include <exception>
#include <string>

#include "platform/image/ImageEncoder.h"
#include "promo/PromoClip.h"

int main(int argc, char** argv) {
    if (argc < 3 || (argc - 3) % 2 != 0) {
        std::fprintf(stderr, "usage: rubout-promo ART_DIR CONTENT_DIR [--png FRAME:FILE ...]\n");
        return 2;
    }
    try {
        const promo::ClipReport report = promo::RenderToContent(argv[1], argv[2]);
        std::printf("%s: %d frames, %.1f s at %d fps, %dx%d, %zu bytes (%.0f kbit/s)\n", promo::ClipPath,
                    report.format.frames, report.format.Seconds(), report.format.framesPerSecond,
                    report.format.width, report.format.height, report.bytes,
                    report.bytes * 8 / report.format.Seconds() / 1000);
        for (int i = 3; i + 1 < argc; i += 2) {
            const std::string frameAndFile = argv[i + 1];
            const std::size_t colon = frameAndFile.find(':');
            if (std::string(argv[i]) != "--png" || colon == std::string::npos) {
                std::fprintf(stderr, "rubout-promo: expected --png FRAME:FILE, got %s %s\n", argv[i], argv[i + 1]);
                return 2;
            }
            const promo::PromoScene scene(argv[1], report.format);
            const int frame = std::stoi(frameAndFile.substr(0, colon));
            platform::ImageEncoder::SavePng(promo::RenderFrame(scene, report.format, frame), frameAndFile.substr(colon + 1));
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rubout-promo: %s\n", e.what());
        return 1;
    }
}
