// Instantiate: making live objects from a loaded template.
//
//   SceneObject& stage = Instantiate(handle.Asset(), &stageParent);
//
// The template is built detached with every object reference filled in, then
// attached to PARENT (or made a root of the active scene), which is the
// moment the lifecycle callbacks run: OnCreated already sees its references.
// Instances are independent of each other and share only the template's
// assets. Faults throw ContentError and leave nothing behind.
//
// Depends on: PrefabBuilder, runtime (the active scene). Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/content/PrefabAsset.h"
#include "platform/runtime/SceneObject.h"

namespace platform {

// PREFAB must be a prefab (one root), not a scene file.
SceneObject& Instantiate(const PrefabAsset& prefab, SceneObject* parent = nullptr);

// Every root of PREFAB (a prefab or a scene file), built and wired, attached
// to nothing: the scene loader hands these to the scene manager.
std::vector<std::unique_ptr<SceneObject>> InstantiateDetached(const PrefabAsset& prefab);

}  // namespace platform
