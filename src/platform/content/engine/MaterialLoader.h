// MaterialLoader: materials from content/materials/<name>.json.
//
//   { "shader": "sprite", "blend": "Alpha",
//     "textures": { "_MaskTex": "art/mask.png" }, "floats": { "_IsHint": 0 },
//     "vectors": { "_MinPos": [0, 0, 0, 0] }, "ints": { "_Steps": 4 } }
//
// Every part is optional: the shader defaults to "sprite" (found through
// Graphics in content/shaders/), the blend to Alpha ("None", "Alpha",
// "Premultiplied", "Additive", "Max"); vectors take 2 to 4 numbers, the rest
// zero. The material is shared; a renderer's GetMaterial makes its own copy.
// Depends on graphics/Material, Shader and Texture.
#pragma once

namespace platform {

class ContentCatalogue;

void RegisterMaterialLoader(ContentCatalogue& catalogue);

}  // namespace platform
