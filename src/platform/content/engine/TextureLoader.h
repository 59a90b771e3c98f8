// TextureLoader: textures from art files ("art/cloud.svg", "art/mask.png").
//
// The worker has decoded the file (SVGs rasterised at the share of their
// authored 100 px per world unit that the screen draws, bottom row first);
// this uploads it to the render device on the main thread, linear filtering,
// named after its content path, and lets the decoded pixels go at once.
// Art the load leaves undecoded (ArtKeeping::WhenDrawn) becomes an
// on-demand texture of its authored size, decoded when first drawn;
// interface art that was decoded (WhileDrawn) is on demand too, so either
// leaves the device while no one draws it (OnDemandArt, pumped with the catalogue).
// When the screen changes the art scale by more than the catalogue's
// RescaleFactor, every SVG texture on the device is rasterised anew at the new scale
// (on the main thread, once per such change). Depends on graphics/Texture, OnDemandArt and a current Graphics.
#pragma once

namespace platform {

class ContentCatalogue;

void RegisterTextureLoader(ContentCatalogue& catalogue);

}  // namespace platform
