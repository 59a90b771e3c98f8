// StageTemplates: stage prefabs written in a few words, for the tests of the
// stage components, the level manager and the validator.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace rubout::testing {

// A list of one written {Sprite()} is a list for gcc but a copy of the one
// element for clang; both become the list of it here.
inline nlohmann::json AsList(nlohmann::json items) {
    return items.is_array() ? items : nlohmann::json::array({std::move(items)});
}

inline nlohmann::json Object(std::string name, nlohmann::json components = nlohmann::json::array(),
                             nlohmann::json children = nlohmann::json::array()) {
    return {{"name", std::move(name)},
            {"components", AsList(std::move(components))},
            {"children", AsList(std::move(children))}};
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
