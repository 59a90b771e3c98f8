#include "platform/text/Font.h"

#include "platform/base/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <system_error>
#include <string>

namespace platform {
namespace {

std::atomic<std::uint64_t> g_nextFontId{1};

struct FaceFile {
    std::string name;
    long index = 0;
};

// "NotoSansCJK-Bold.ttc#3" -> face 3 of the collection; without a "#" and a
// number after it, the whole entry is the file name and the face is 0.
FaceFile SplitFaceIndex(const std::string& entry) {
    const std::size_t hash = entry.rfind('#');
    if (hash == std::string::npos) return {entry, 0};
    long index = 0;
    const char* end = entry.data() + entry.size();
    const auto [stop, error] = std::from_chars(entry.data() + hash + 1, end, index);
    if (error != std::errc{} || stop != end) return {entry, 0};
    return {entry.substr(0, hash), index};
}

}  // namespace

Font::Font(std::vector<std::filesystem::path> folders, FontAsset asset)
    : id_(g_nextFontId++),
      folders_(std::move(folders)),
      asset_(std::move(asset)),
      unreadable_(asset_.files.size(), false) {}

Font::~Font() {
    // After TTF_Quit FreeType has already freed every face; closing again would
    // touch freed memory, so a font outliving the text system just lets go.
    if (!TTF_WasInit()) return;
    for (auto& [key, open] : faces_) TTF_CloseFont(open.face);
}

TTF_Font* Font::Face(std::size_t index, int pixelSize, int outline) {
    if (index >= asset_.files.size() || unreadable_[index] || pixelSize <= 0) return nullptr;
    const FaceKey key{index, pixelSize, outline};
    if (auto found = faces_.find(key); found != faces_.end()) {
        found->second.lastUse = ++uses_;
        return found->second.face;
    }

    const FaceFile file = SplitFaceIndex(asset_.files[index]);
    // The first folder that has the file; the error then names where it was looked for first.
    std::filesystem::path path;
    for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder) {
        std::error_code error;
        if (path.empty() || std::filesystem::exists(*folder / file.name, error)) path = *folder / file.name;
    }
    TTF_Font* face = TTF_OpenFontIndex(path.c_str(), pixelSize, file.index);
    if (!face) {
        Log::Error("font {} (face {}) cannot be opened: {}", path.string(), file.index, TTF_GetError());
        unreadable_[index] = true;
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(face, outline);
    faces_.emplace(key, OpenFace{face, ++uses_});
    return face;
}

void Font::CloseIdleFaces() {
    while (faces_.size() > kKeptFaces) {
        // Iterators, not the range form: the browser build's C++ library has no std::ranges::min_element.
        const auto oldest = std::min_element(faces_.begin(), faces_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        TTF_CloseFont(oldest->second.face);
        faces_.erase(oldest);
    }
}

std::size_t Font::EntryFor(char32_t code, int pixelSize) {
    for (std::size_t i = 0; i < asset_.files.size(); ++i) {
        TTF_Font* face = Face(i, pixelSize);
        if (face && TTF_GlyphIsProvided32(face, code)) return i;
    }
    return 0;
}

}  // namespace platform
