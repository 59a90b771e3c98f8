// DecorationWorld: decorations built from a prefab through the component
// registry, as a stage template holds them, in a fixed-step run with an
// event system and a canvas (so a finger can also land on a button).
#pragma once

#include <memory>

#include "decorations/DecorationComponents.h"
#include "platform/content/Instantiate.h"
#include "platform/content/PrefabAsset.h"
#include "platform/content/SharedAssets.h"
#include "platform/content/engine/GraphicsComponents.h"
#include "platform/runtime/Transform.h"
#include "ui/GameUiWorld.h"
#include "ui/NamedSprites.h"

namespace rubout::testing {

class DecorationWorld : public GameUiWorld {
protected:
    DecorationWorld() {
        platform::RegisterGraphicsComponents(registry);
        RegisterDecorationComponents(registry);
    }

    // The prefab JSON made live in the active scene; its callbacks start running.
    platform::SceneObject& Build(const char* json) {
        prefabs.push_back(platform::PrefabAsset::Load("stages/Test", nlohmann::json::parse(json), registry, shared, sprites));
        return platform::Instantiate(*prefabs.back());
    }

    static platform::Vec3 LocalPosition(const platform::SceneObject& object) {
        return object.GetTransform().LocalPosition();
    }
    // Seconds on the game clock; every frame is 1/60 s.
    float Now() { return GetRuntime().GetClock().Time(); }

    platform::ComponentRegistry registry;
    platform::SharedAssets shared;
    NamedSprites sprites;
    std::vector<std::shared_ptr<platform::PrefabAsset>> prefabs;
};

}  // namespace rubout::testing
