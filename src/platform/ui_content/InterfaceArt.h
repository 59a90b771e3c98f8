// InterfaceArt: which art of a template waits for its first draw.
//
// The rule the catalogue's loads follow (ContentCatalogue::SetArtKeeping):
// art that components of objects under a Canvas name is interface art. It is
// decoded with its template when such an object is on show as the template
// stands (ArtKeeping::WhileDrawn: it may leave the device later, while no
// one draws it), and only measured when every object naming it is hidden
// (WhenDrawn): inactive, under a CanvasGroup at alpha 0 (a pop-up before it
// fades in, a menu at rest), or carrying one of NEVER_SHOWN's components (a
// debug-only panel in a run without --debug). Art named outside a canvas (a
// stage's sprites, a material's texture) is kept as long as its template
// (Always), and so is art that a canvas and the scene both name.
// Art is a string field value ending in ".svg" or ".png", at any depth of a
// component's fields, so sprite-swapping components (a button's on and off
// looks) count for the object they sit on.
//
// Depends on: content (ArtKeeping), nlohmann-json. Runs on the catalogue's workers.
#pragma once

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/content/AssetData.h"

namespace platform {

// Adds the keeping of every art file DOCUMENT (a prefab or scene file) names to KEEPINGS.
void KeepInterfaceArt(const nlohmann::json& document, const std::set<std::string>& neverShown,
                      ArtKeepings& keepings);

}  // namespace platform
