// StageConventions: the rules of stage content that the copy into LevelData
// relies on, checked before anything is copied so that a broken stage is
// reported by name instead of failing half-way.
//
//   - the root carries a StageComponent;
//   - at least one erasable object, every entry of arrayOfErasingObjects set;
//   - disableWhenErased names an object (the one hidden at the win);
//   - each erasable object has a child 0 (shown once it is erased) and one,
//     two, or at least four children: with more than two, child 2 is hidden
//     and child 3 holds its own decoys, so exactly three is a half-made object.
//
// The level manager throws the first fault as a StageContentError; the
// content validator lists them all, with its own content checks besides.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/StageComponent.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/runtime/SceneObject.h"

namespace rubout {

struct StageFault {
    // The path of the object at fault ("Stage03/Cloud").
    std::string object;
    std::string rule;
};

class StageContentError : public std::runtime_error {
public:
    explicit StageContentError(const StageFault& fault);
    const StageFault& Fault() const { return fault_; }

private:
    StageFault fault_;
};

// FIELD names the reference in messages ("arrayOfErasingObjects[1]").
std::optional<StageFault> CheckErasableObject(const platform::SceneObject& stageRoot,
                                            const platform::Handle<platform::SpriteRenderer>& object,
                                            std::string_view field);
// All the rules; the StageComponent missing from the root is the only fault then.
std::vector<StageFault> CheckStageConventions(const platform::SceneObject& stageRoot);

}  // namespace rubout
