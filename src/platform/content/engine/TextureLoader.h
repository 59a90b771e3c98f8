// TextureLoader: textures from art files ("art/cloud.svg", "art/mask.png").
//
// The worker has decoded the file (SVGs rasterised at the share of their
// authored 100 px per world unit that the screen draws, bottom row first);
// this uploads it to the render device on the main thread, linear filtering,
// named after its content path, and lets the decoded pixels go at once.
// When the screen changes the art scale by more than the catalogue's
// RescaleFactor, every live SVG texture is rasterised anew at the new scale
// (on the main thread, once per such change). Depends on graphics/Texture and a current Graphics.
#pragma once

namespace platform {

class ContentCatalogue;

void RegisterTextureLoader(ContentCatalogue& catalogue);

}  // namespace platform
