// EngineContent: everything the engine itself contributes to content.
//
// One call for the composition root: the loaders of the engine's asset kinds
// (textures, sprites, materials, audio clips; each in its own file here) and
// the readers of its graphics and audio components. The interface
// components come from ui_content (RegisterUiComponents), which needs the
// fonts as well.
//
//   RegisterEngineContent(registry, catalogue);
//
// Depends on: the loaders and component readers of this folder.
#pragma once

namespace platform {

class ComponentRegistry;
class ContentCatalogue;

void RegisterEngineContent(ComponentRegistry& registry, ContentCatalogue& catalogue);

}  // namespace platform
