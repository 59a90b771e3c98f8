// LevelData: the current stage as the erasing game and the display see it.
//
// One record, held by the DataManager, overwritten field by field by the
// level manager's copy on every stage load and never cleared: between a
// stage's end and the next OnLevelLoaded its handles read as empty and
// nobody reads it. N is the number of erasable objects, D of decoys; the
// per-object arrays are allocated afresh by each copy.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/runtime/SceneObject.h"

namespace rubout {

struct LevelData {
    template <class T>
    using Handles = std::vector<platform::Handle<T>>;

    // The stage's arrayOfErasingObjects; N is its length.
    Handles<platform::SpriteRenderer> ArrayOfErasingSpriteRenderers;
    // The sprite renderers of the active objects under the decoy root, depth
    // first, the root first; unset when the stage names no decoy root.
    std::optional<Handles<platform::SpriteRenderer>> NonPlayableErasingObjects;
    // Child 0 of object i, shown once it is erased.
    Handles<platform::SceneObject> EnableWhenErasedArray;
    platform::Handle<platform::SceneObject> DisableWhenErased;
    Handles<platform::SceneObject> listToDisable;
    // Child 2 of object i when it has more than two children, else empty.
    Handles<platform::SceneObject> DisableWhenErasedPerIndex;
    // Child 3 of object i when it has more than two children, else empty.
    Handles<platform::SceneObject> NonPlayableErasingObjectsPerIndex;
    std::string LocalizeID;
    // May be empty.
    platform::Handle<platform::SceneObject> EnableOnFinish;
    Handles<platform::SceneObject> listToEnable;
    // From object i's CustomLevelSettings, else zero.
    std::vector<platform::Vec2> ExtendedZonesArray;
    std::vector<platform::Vec3> OffsetPosArray;
    std::vector<float> CustomErasingPercent;
    // From decoy j's CustomLevelSettings, else zero; left as they were by a
    // stage without decoys.
    std::vector<platform::Vec2> NonPlayExtendedZonesArray;
    std::vector<platform::Vec3> NonPlayOffsetPosArray;
    // As the decoys, under blockBounds; unset when the stage names none.
    std::optional<Handles<platform::SpriteRenderer>> BlockBounds;
    bool holdNonPlayOn = false;
};

}  // namespace rubout
