// LocalizationStyles: the game's text style assets, read from one small file
// before the first frame, with the style of each language slot.
//
// The file (content/styles/styles.json) names font materials, then styles
// made of a font asset of the font manifest and two of those materials, then
// the style of each of the ten language slots and the default style:
//   { "materials": { "Header": <FontMaterial>, "Description": <FontMaterial> },
//     "styles": { "Latin": { "fontAsset": "Comfortaa-Bold", "headerMat": "Header",
//                            "descMat": "Description" } },
//     "slots": ["Latin", ...ten names...], "default": "Latin" }
// Fonts are made, not opened: a style's font files are read only when a
// label first draws with it, so a CJK font is never read for a Latin player.
// A broken file, or a style naming an unknown font or material, is logged;
// what it would have given stays unset and DataManager's default (or the
// label's own look) serves.
//
// Depends on: core (LocalizationStyleConfig, LanguageSlot), the text module's
// FontLibrary, the interface content's FontMaterial reader, nlohmann-json.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "core/LanguageSlot.h"
#include "core/LocalizationStyleConfig.h"
#include "platform/text/FontLibrary.h"

namespace rubout {

class LocalizationStyles {
public:
    static constexpr const char* File = "styles/styles.json";

    LocalizationStyles() = default;
    LocalizationStyles(const LocalizationStyles&) = delete;
    LocalizationStyles& operator=(const LocalizationStyles&) = delete;

    // Reads CONTENT_ROOT/styles/styles.json.
    void Load(const std::filesystem::path& contentRoot, platform::FontLibrary& fonts);

    // Null when unset.
    const LocalizationStyleConfig* Default() const { return default_; }
    const LocalizationStyleConfig* ForSlot(int slot) const;

private:
    std::map<std::string, LocalizationStyleConfig> styles_;
    std::array<const LocalizationStyleConfig*, LanguageSlotCount> slots_{};
    const LocalizationStyleConfig* default_ = nullptr;
};

}  // namespace rubout
