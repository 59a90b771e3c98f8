// ContentError: content that cannot be used, said so that its author can fix it.
//
// Messages name where the fault is: the prefab address, the object path, the
// component and field, then the problem:
//   prefabs/Stage.json: object 'Stage/Picture', Follower.target: no object at path 'Cloud'
// A content error never crashes the process: loads turn it into a failed load
// and log it; Instantiate throws it to its caller.
//
// Depends on: nothing but the standard library.
#pragma once

#include <stdexcept>
#include <string>
#include <typeindex>

namespace platform {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "SpriteRenderer" rather than "N8platform14SpriteRendererE", for messages.
std::string ReadableTypeName(std::type_index type);

}  // namespace platform
