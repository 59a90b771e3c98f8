// MaskArt: which art the erase masks are built from, told to the content
// worker before the art is decoded.
//
// Art is rasterised at the size the screen draws it, but a mask samples 256
// single pixels of the art's full authored-size raster, and a smaller raster
// would give other cells. So a stage names the art of its objects to erase
// (arrayOfErasingObjects and, per language, erasingObjPerLanguage: paths of
// child names below the stage's root), and the worker keeps the alpha of the
// pixels a whole-sprite mask samples (EraseMask::SamplePixels) from the
// authored-size raster before bringing the art down. Art it misses (a sprite
// set at run time) still gets an exact mask: Tools::MaskOf reads its file again.
// Depends on EraseMask and the content catalogue.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {
class ContentCatalogue;
}

namespace rubout::MaskArt {

// The art paths a stage file names as the sprites of its objects to erase.
void Find(const nlohmann::json& stage, std::vector<std::string>& artPaths);
// The pixels the mask of a whole WIDTH x HEIGHT sprite samples.
std::vector<std::size_t> ProbePixels(int width, int height);

void Register(platform::ContentCatalogue& catalogue);

}  // namespace rubout::MaskArt
