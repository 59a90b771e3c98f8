// StageTemplates: stage prefabs written in a few words, for the tests of the
// stage components, the level manager and the validator.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace rubout::testing {

inline nlohmann::json Object(std::string name, nlohmann::json components = nlohmann::json::array(),
                             nlohmann::json children = nlohmann::json::array()) {
    return {{"name", std::move(name)}, {"components", std::move(components)}, {"children", std::move(children)}};
}

inline nlohmann::json Sprite(bool enabled = true) { return {{"type", "SpriteRenderer"}, {"enabled", enabled}}; }

// An erasable object with CHILDREN plain children.
inline nlohmann::json Erasable(std::string name, int children) {
    nlohmann::json kids = nlohmann::json::array();
    for (int i = 0; i < children; ++i) kids.push_back(Object("Child" + std::to_string(i)));
    return Object(std::move(name), {Sprite()}, kids);
}

// The smallest stage that follows every convention: one erasable object
// with the object shown once it is erased.
inline nlohmann::json MinimalStage(std::string name) {
    return Object(std::move(name),
                  {{{"type", "StageComponent"}, {"arrayOfErasingObjects", {"Thing"}}, {"disableWhenErased", "Thing"}}},
                  {Erasable("Thing", 1)});
}

}  // namespace rubout::testing
