// FontLibrary: the font assets the game ships, by name.
//
// Offers: Get("Comfortaa") -> a shared Font, made once and handed to every
// label that names it; its files are opened only when a label first draws
// with it, from CONTENT_ROOT/fonts/ or else from the second font folder (the
// build's copy of the packaged fonts, see platform/base/ContentFolders.h).
// The names and their fallback chains come from the manifest
// CONTENT_ROOT/fonts/fonts.json, an object of name -> file list:
//   { "Comfortaa": ["Comfortaa-Regular.ttf", "NotoSansCJK-Bold.ttc#0"],
//     "Chinese": ["NotoSansCJK-Bold.ttc#2"],
//     "Chinese@zh-Hant": ["NotoSansCJK-Bold.ttc#3"] }
// "#N" picks face N of a font collection. A name with "@" and a language
// code is the regional variant of the asset before it: with the device
// language zh-Hant, Get("Chinese") gives "Chinese@zh-Hant", because the
// same characters are drawn differently in Taiwan and in mainland China.
//
// Depends on: Font, nlohmann-json, platform/base/Log. Main thread only.
#pragma once

#include "platform/text/Font.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FontLibrary {
public:
    // A missing or broken manifest is logged; the library is then empty.
    // LANGUAGE is the device language that picks regional variants;
    // FONT_FILES, when not empty, is where files missing from CONTENT_ROOT/fonts/ are.
    explicit FontLibrary(const std::filesystem::path& contentRoot, std::string language = {},
                         const std::filesystem::path& fontFiles = {});

    // Null, with an error in the log, for a name the manifest does not know.
    std::shared_ptr<Font> Get(std::string_view name);

private:
    std::vector<std::filesystem::path> folders_;
    std::string language_;
    std::map<std::string, FontAsset, std::less<>> assets_;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> opened_;
};

}  // namespace platform
