// LevelObject: one level of the game, the address of its stage template in
// the content catalogue ("stages/Stage01").
//
// Sequences share LevelObjects: the same one may stand at several places, and
// a sequence built from the remote configuration refers to the serialized
// sequence's own objects.
#pragma once

#include <string>

namespace rubout {

struct LevelObject {
    std::string level;
};

}  // namespace rubout
