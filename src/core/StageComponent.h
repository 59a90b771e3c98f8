// StageComponent: on the root of every stage template, the stage's own
// description: what to erase, the decoys, the blocking zones, and what to
// hide and show when the stage is won.
//
// The level manager copies it into LevelData right after the stage is
// created (after any AdditionalLevelOptions has rearranged it); the erasing
// game reads only LevelData. Content: { "type": "StageComponent", ... } with
// the field names below; object fields are paths from the stage's root.
#pragma once

#include <string>
#include <vector>

#include "platform/graphics/SpriteRenderer.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/SceneObject.h"

namespace rubout {

class StageComponent : public platform::Component {
public:
    // All of them, one per stroke, to win.
    std::vector<platform::Handle<platform::SpriteRenderer>> arrayOfErasingObjects;
    // Root of the decoys; may be unset.
    platform::Handle<platform::SceneObject> nonPlayableErasingObjects;
    // Hidden at the win; a direct child of the stage's root.
    platform::Handle<platform::SceneObject> disableWhenErased;
    // The task text's identifier among the localized texts.
    std::string localizeID;
    // Shown at the win; may be unset.
    platform::Handle<platform::SceneObject> enableOnFinish;
    // Root of the blocking zones; may be unset.
    platform::Handle<platform::SceneObject> blockBounds;
    // The root's AdditionalLevelOptions runs before the copy.
    bool hasAdditionalOptions = false;
    std::vector<platform::Handle<platform::SceneObject>> listToDisable;
    std::vector<platform::Handle<platform::SceneObject>> listToEnable;
    // The decoys stay visible at the win.
    bool holdNonPlayOn = false;
};

}  // namespace rubout
