/*
 * Checks a stage's content and reports each broken rule as an object path with a text.
 * CheckStageConventions walks the erasable objects, takes at most one fault for each from
 * CheckErasableObject, and returns the list; StageContentError turns a single fault into an
 * exception that keeps it for the catcher.
 */
#include "core/StageConventions.h"

#include <fmt/format.h>

namespace rubout {

StageContentError::StageContentError(const StageFault& fault)
    : std::runtime_error(fmt::format("object '{}': {}", fault.object, fault.rule)), fault_(fault) {}

// Stops at the first broken rule. An empty handle has no object to name, so that fault carries the
// stage root's path and FIELD tells which entry is meant.
std::optional<StageFault> CheckErasableObject(const platform::SceneObject& stageRoot,
                                            const platform::Handle<platform::SpriteRenderer>& object,
                                            std::string_view field) {
    const platform::SpriteRenderer* renderer = object.Get();
    if (!renderer) return StageFault{stageRoot.Path(), fmt::format("{} names no sprite renderer", field)};
    const platform::SceneObject& erasable = renderer->GetObject();
    const std::size_t children = erasable.ChildCount();
    if (children == 0)
        return StageFault{erasable.Path(), fmt::format("{} has no child 0, the object shown once it is erased", field)};
    // Three children are numbers 0 to 2, so child 3 would be missing; one, two, four or more pass.
    if (children == 3)
        return StageFault{erasable.Path(),
                          fmt::format("{} has exactly three children; child 2 (hidden when erased) needs child 3 "
                                      "(its decoys) beside it",
                                      field)};
    return std::nullopt;
}

std::vector<StageFault> CheckStageConventions(const platform::SceneObject& stageRoot) {
    const auto* stage = stageRoot.GetComponent<StageComponent>();
    // Without the component, or with nothing to erase, the later checks have nothing to work on,
    // so these faults are returned alone.
    if (!stage) return {{stageRoot.Path(), "the root carries no StageComponent"}};
    if (stage->arrayOfErasingObjects.empty()) return {{stageRoot.Path(), "arrayOfErasingObjects is empty"}};
    std::vector<StageFault> faults;
    for (std::size_t i = 0; i < stage->arrayOfErasingObjects.size(); ++i) {
        // The index goes into the message, so the second entry reads "arrayOfErasingObjects[1]".
        const std::string field = fmt::format("arrayOfErasingObjects[{}]", i);
        if (auto fault = CheckErasableObject(stageRoot, stage->arrayOfErasingObjects[i], field))
            faults.push_back(std::move(*fault));
    }
    // The erasing game hides it at the win; without it the screen was left
    // without HUD or NEXT after an anonymous "empty handle".
    if (!stage->disableWhenErased)
        faults.push_back({stageRoot.Path(), "disableWhenErased names no object (the question hidden at the win)"});
    // Empty when the stage keeps all the rules; otherwise object faults come first, in array
    // order.
    return faults;
}

}  // namespace rubout
