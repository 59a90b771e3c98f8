// GraphicsComponents: the graphics components as prefabs describe them.
//
// Every field is optional; a missing one keeps the component's default.
//   { "type": "SpriteRenderer", "sprite": <sprite>, "color": [1, 1, 1, 1],
//     "material": "materials/Erase.json", "sortingOrder": 0 }
//   { "type": "Camera", "main": false, "orthographicSize": 5, "depth": 0, "viewport": [0, 0, 1, 1],
//     "clearMode": "SolidColor" | "Nothing", "backgroundColor": [r, g, b, a], "cullingMask": 4294967295 }
//   { "type": "ParticleSystem", "material": ..., "sortingOrder": 0, "startColor": [...], "startSize": ...,
//     "startLifetime": ..., "maxParticles": ..., "rateOverTime": ..., "rateOverDistance": ...,
//     "textureSheetAnimation": false, "playOnAwake": ..., "burstCount": 0,
//     "startSpeed": [min, max], "direction": 90, "spread": 0, "gravity": 0,
//     "startColors": [[r, g, b, a], ...], "endColor": [r, g, b, a], "endSizeScale": 1 }
// A <sprite> is an art path or a description (SpriteLoader). Render targets
// are made by the game at start-up, so a camera's target is not content.
//
// Depends on: graphics (SpriteRenderer, Camera, ParticleSystem), content.
#pragma once

namespace platform {

class ComponentRegistry;

void RegisterGraphicsComponents(ComponentRegistry& registry);

}  // namespace platform
