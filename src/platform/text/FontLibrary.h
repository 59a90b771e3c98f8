// FontLibrary: the font assets the game ships, by name.
//
// Offers: Get("Comfortaa") -> a shared Font, opened once and handed to every
// label that names it. The names and their fallback chains come from the
// manifest CONTENT_ROOT/fonts/fonts.json, an object of name -> file list:
//   { "Comfortaa": ["Comfortaa-Regular.ttf", "DroidSansFallbackFull.ttf"] }
//
// Depends on: Font, nlohmann-json, platform/base/Log. Main thread only.
#pragma once

#include "platform/text/Font.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class FontLibrary {
public:
    // A missing or broken manifest is logged; the library is then empty.
    explicit FontLibrary(const std::filesystem::path& contentRoot);

    // Null, with an error in the log, for a name the manifest does not know.
    std::shared_ptr<Font> Get(std::string_view name);

private:
    std::filesystem::path folder_;
    std::map<std::string, FontAsset, std::less<>> assets_;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> opened_;
};

}  // namespace platform
