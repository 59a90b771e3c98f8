#include "platform/text/Font.h"

#include "platform/base/Log.h"

#include <SDL_ttf.h>

#include <atomic>

namespace platform {
namespace {

std::atomic<std::uint64_t> g_nextFontId{1};

}  // namespace

Font::Font(std::filesystem::path folder, FontAsset asset)
    : id_(g_nextFontId++),
      folder_(std::move(folder)),
      asset_(std::move(asset)),
      unreadable_(asset_.files.size(), false) {}

Font::~Font() {
    // After TTF_Quit FreeType has already freed every face; closing again would
    // touch freed memory, so a font outliving the text system just lets go.
    if (!TTF_WasInit()) return;
    for (auto& [key, face] : faces_) TTF_CloseFont(face);
}

TTF_Font* Font::Face(std::size_t index, int pixelSize, int outline) {
    if (index >= asset_.files.size() || unreadable_[index] || pixelSize <= 0) return nullptr;
    const FaceKey key{index, pixelSize, outline};
    if (auto found = faces_.find(key); found != faces_.end()) return found->second;

    const auto path = folder_ / asset_.files[index];
    TTF_Font* face = TTF_OpenFont(path.c_str(), pixelSize);
    if (!face) {
        Log::Error("font {} cannot be opened: {}", path.string(), TTF_GetError());
        unreadable_[index] = true;
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(face, outline);
    faces_.emplace(key, face);
    return face;
}

std::size_t Font::EntryFor(char32_t code, int pixelSize) {
    for (std::size_t i = 0; i < asset_.files.size(); ++i) {
        TTF_Font* face = Face(i, pixelSize);
        if (face && TTF_GlyphIsProvided32(face, code)) return i;
    }
    return 0;
}

}  // namespace platform
