// SpriteLoader: sprites, by art path or described inline.
//
//   "sprite": "art/cloud.svg"       the whole texture, pivot at the centre, 100 pixels per unit
//   "sprite": { "texture": "art/sheet.png", "rect": [x, y, w, h], "pivot": [0.5, 0.5], "pixelsPerUnit": 100 }
//
// rect is in the texture's authored pixels (as the art file gives its size,
// however small it was rasterised) from the bottom-left corner (default: the whole
// texture); pivot is normalised within it. Depends on graphics/Sprite and TextureLoader's textures.
#pragma once

namespace platform {

class ContentCatalogue;

void RegisterSpriteLoader(ContentCatalogue& catalogue);

}  // namespace platform
