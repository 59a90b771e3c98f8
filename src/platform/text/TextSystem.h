// TextSystem: the text module's single owner of the font engine.
//
// Offers: FreeType start-up and shut-down (TTF_Init / TTF_Quit) tied to one
// object's lifetime, plus the font library and the rasteriser that depend on
// it, so they are always torn down before the engine they use.
//
//   platform::TextSystem text(contentRoot);       // fonts in contentRoot/fonts/
//   platform::TextSystem text(contentRoot, "ja", buildFonts);  // font files also in buildFonts/
//   auto font = text.Fonts().Get("Comfortaa");
//   auto image = text.Rasterizer().Rasterize("Level 3", *font, style);
//
// Depends on: SDL_ttf, platform/base/Log. Main thread only.
#pragma once

#include "platform/text/FontLibrary.h"
#include "platform/text/TextRasterizer.h"

#include <filesystem>
#include <string>

namespace platform {

class TextSystem {
public:
    // Throws std::runtime_error when the font engine cannot start: without it
    // no label can be drawn, so there is nothing sensible to carry on with.
    // LANGUAGE (the device's, "zh-Hant") picks the regional variants of the
    // font library's assets; FONT_FILES is the font library's second folder.
    explicit TextSystem(const std::filesystem::path& contentRoot, std::string language = {},
                        const std::filesystem::path& fontFiles = {});
    TextSystem(const TextSystem&) = delete;
    TextSystem& operator=(const TextSystem&) = delete;

    FontLibrary& Fonts() { return fonts_; }
    TextRasterizer& Rasterizer() { return rasterizer_; }

private:
    // Declared first so it is destroyed last, after every font it backs.
    struct EngineGuard {
        EngineGuard();
        ~EngineGuard();
        EngineGuard(const EngineGuard&) = delete;
        EngineGuard& operator=(const EngineGuard&) = delete;
    };

    EngineGuard engine_;
    FontLibrary fonts_;
    TextRasterizer rasterizer_;
};

}  // namespace platform
