// Font: one font asset (a primary file and its fallback chain) opened on demand.
//
// Offers: the FreeType face of each chain entry per pixel size and outline
// width, opened the first time it is asked for and kept until the font goes;
// the choice of the chain entry that draws a given character. A typical chain
// is Comfortaa for Latin and Cyrillic, then a face of Noto Sans CJK for CJK.
//
// Depends on: SDL_ttf, platform/base/Log. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace platform {

// What content says about a font: file names inside the font folders, the
// primary first, then the fallbacks in the order they are tried. A file name
// ending in "#N" is face N of a font collection ("NotoSansCJK-Bold.ttc#3").
struct FontAsset {
    std::vector<std::string> files;
    friend bool operator==(const FontAsset&, const FontAsset&) = default;
};

class Font {
public:
    // FOLDERS are searched in order for each file of the chain.
    Font(std::vector<std::filesystem::path> folders, FontAsset asset);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Unique for the run; caches key on it because an address can be reused.
    std::uint64_t Id() const { return id_; }
    const FontAsset& Asset() const { return asset_; }
    std::size_t ChainLength() const { return asset_.files.size(); }

    // The face of chain entry INDEX at PIXEL_SIZE, its glyphs grown by OUTLINE
    // pixels on every side. Null when the file cannot be opened (logged once).
    TTF_Font* Face(std::size_t index, int pixelSize, int outline = 0);

    // The first chain entry that has a glyph for CODE. When none has it the
    // primary draws its missing-glyph box, so the gap is visible, not silent.
    std::size_t EntryFor(char32_t code, int pixelSize);

private:
    using FaceKey = std::tuple<std::size_t, int, int>;

    std::uint64_t id_;
    std::vector<std::filesystem::path> folders_;
    FontAsset asset_;
    std::map<FaceKey, TTF_Font*> faces_;
    std::vector<bool> unreadable_;
};

}  // namespace platform
