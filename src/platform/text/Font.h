// Font: one font asset (a primary file and its fallback chain) opened on demand.
//
// Offers: the FreeType face of each chain entry per pixel size and outline
// width, opened the first time it is asked for; the choice of the chain entry
// that draws a given character. A typical chain is Comfortaa for Latin and
// Cyrillic, then a face of Noto Sans CJK for CJK.
//
// Every face holds its shaping tables and glyph cache (about 130 KiB), and
// texts shrunk to fit open a size of their own, so only the few faces asked
// for last stay open between texts (CloseIdleFaces).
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

    // Closes all but the kKeptFaces faces asked for last. Every face pointer
    // Face() gave out may be gone afterwards: call it between texts only.
    void CloseIdleFaces();
    std::size_t OpenFaceCount() const { return faces_.size(); }

    // Enough for the sizes a screen's labels come in (each with and without
    // its outline), so the next stage's level and task texts open no face
    // again; a text shrunk to a size of its own reopens it when it is next new.
    static constexpr std::size_t kKeptFaces = 6;

private:
    using FaceKey = std::tuple<std::size_t, int, int>;
    struct OpenFace {
        TTF_Font* face = nullptr;
        std::uint64_t lastUse = 0;
    };

    std::uint64_t id_;
    std::vector<std::filesystem::path> folders_;
    FontAsset asset_;
    std::map<FaceKey, OpenFace> faces_;
    std::uint64_t uses_ = 0;
    std::vector<bool> unreadable_;
};

}  // namespace platform
