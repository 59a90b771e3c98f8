// PrefabNode: one object of a template as plain data, every field defaulted.
//
// What a prefab file says about an object, before any scene object exists:
// name, active flag, layer, local transform, components (type name, enabled
// flag and the raw fields their reader will see) and children. A field
// missing from the file keeps the default written here.
//
// Depends on: base/Math, nlohmann-json.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/Math.h"

namespace platform {

struct PrefabComponent {
    std::string type;
    bool enabled = true;
    nlohmann::json fields = nlohmann::json::object();
};

struct PrefabNode {
    std::string name = "Object";
    bool active = true;
    int layer = 0;
    Vec3 position;
    float rotation = 0;  // degrees about z
    Vec3 scale{1, 1, 1};
    std::vector<PrefabComponent> components;
    std::vector<PrefabNode> children;
};

}  // namespace platform
