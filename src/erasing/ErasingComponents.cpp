/*
 * Binds the erasing components to their content names and fills their public fields from JSON.
 * Each reader links three kinds of things: managers through Shared, files through Asset and scene
 * objects through ObjectRef. The components refer to one another by such links, with
 * StrokeFeedback pointing at the ErasingLogic and both the pointer and the logic at an
 * interactable area, so a stage has to name them consistently.
 */
#include "erasing/ErasingComponents.h"

#include <fmt/format.h>

#include "erasing/ErasingLogic.h"
#include "erasing/ErasingPointer.h"
#include "erasing/InteractableArea.h"
#include "erasing/StageBackdrop.h"
#include "erasing/StrokeFeedback.h"
#include "platform/content/ContentReader.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Sprite.h"
#include "services/OrvexController.h"

namespace rubout {
namespace {

using Json = nlohmann::json;

// A list of sprite assets; each entry is read as a field of its own so a
// fault names its index ("eraserIcons[1]").
std::vector<std::shared_ptr<platform::Sprite>> ReadSprites(const Json& fields, std::string_view field,
                                                           platform::ContentReader& in) {
    std::vector<std::shared_ptr<platform::Sprite>> sprites;
    const Json* entries = platform::ContentReader::Find(fields, field);
    // A list that is not found gives an empty vector rather than a failure, so users of the result
    // must cope with no sprites.
    if (!entries) return sprites;
    // Has to come before the loop: indexing a JSON value that is not an array by number throws a
    // type error that does not name the field.
    if (!entries->is_array()) in.Fail(field, "expected an array of sprites");
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const std::string name = fmt::format("{}[{}]", field, i);
        // The nested braces build a JSON object with one member, the indexed name mapped to a copy
        // of the entry, so that Asset can look it up like an ordinary field.
        const Json entry = {{name, (*entries)[i]}};
        auto sprite = in.Asset<platform::Sprite>(entry, name);
        // A null entry is refused instead of skipped: dropping it would shift the later sprites to
        // other indices.
        if (!sprite) in.Fail(name, "expected a sprite, got null");
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

// Field names match the members one to one. StrokeFeedback reads checkmark, stepCheckmark and
// winParticles from its own entry as well, so pointing one of them at another object in a stage
// means changing both entries.
void ReadErasingLogic(ErasingLogic& logic, const Json& fields, platform::ContentReader& in) {
    logic.eventManager = in.Shared<EventManager>(fields, "eventManager");
    logic.dataManager = in.Shared<DataManager>(fields, "dataManager");
    logic.orvexController = in.Shared<OrvexController>(fields, "orvexController");
    in.ObjectRef(fields, "camForErasing", logic.camForErasing);
    logic.materialForErasing = in.Asset<platform::Material>(fields, "materialForErasing");
    logic.materialForCopy = in.Asset<platform::Material>(fields, "materialForCopy");
    logic.defaultSpriteMaterial = in.Asset<platform::Material>(fields, "defaultSpriteMaterial");
    logic.defaultParticlesMaterial = in.Asset<platform::Material>(fields, "defaultParticlesMaterial");
    in.ObjectRef(fields, "particleForErasingTransform", logic.particleForErasingTransform);
    in.ObjectRef(fields, "particleForErasing", logic.particleForErasing);
    in.ObjectRef(fields, "winParticles", logic.winParticles);
    in.ObjectRef(fields, "checkmark", logic.checkmark);
    in.ObjectRef(fields, "stepCheckmark", logic.stepCheckmark);
    in.ObjectRef(fields, "pointerTransform", logic.pointerTransform);
    in.ObjectRef(fields, "pointerSpriteRenderer", logic.pointerSpriteRenderer);
    in.ObjectRef(fields, "interactableArea", logic.interactableArea);
    in.Read(fields, "animationCurve", logic.animationCurve);
}

}  // namespace

void RegisterErasingComponents(platform::ComponentRegistry& registry) {
    // Registered without a reader, as it takes no fields; the pointer and the logic reach it
    // through their own references.
    registry.Register<InteractableArea>("InteractableArea");
    registry.Register<ErasingPointer>(
        "ErasingPointer", [](ErasingPointer& pointer, const Json& fields, platform::ContentReader& in) {
            pointer.eventManager = in.Shared<EventManager>(fields, "eventManager");
            // Order and duplicates are kept as written, so an icon's index in content is its index
            // in the vector.
            pointer.eraserIcons = ReadSprites(fields, "eraserIcons", in);
            in.ObjectRef(fields, "interactableArea", pointer.interactableArea);
        });
    registry.Register<ErasingLogic>("ErasingLogic", ReadErasingLogic);
    // The event and data managers are linked here separately from those of ErasingLogic; nothing
    // is copied over from the component that erasingLogic names, so the entry must list them
    // itself.
    registry.Register<StrokeFeedback>("StrokeFeedback", [](StrokeFeedback& feedback, const Json& fields,
                                                           platform::ContentReader& in) {
        feedback.eventManager = in.Shared<EventManager>(fields, "eventManager");
        feedback.dataManager = in.Shared<DataManager>(fields, "dataManager");
        in.ObjectRef(fields, "erasingLogic", feedback.erasingLogic);
        in.ObjectRef(fields, "eraserParticles", feedback.eraserParticles);
        in.ObjectRef(fields, "eraser", feedback.eraser);
        in.ObjectRef(fields, "checkmark", feedback.checkmark);
        in.ObjectRef(fields, "stepCheckmark", feedback.stepCheckmark);
        in.ObjectRef(fields, "winParticles", feedback.winParticles);
        in.ObjectRef(fields, "nextButton", feedback.nextButton);
    });
    // Its only link is the data manager; no sprite or material comes from this entry.
    registry.Register<StageBackdrop>("StageBackdrop", [](StageBackdrop& backdrop, const Json& fields,
                                                         platform::ContentReader& in) {
        backdrop.dataManager = in.Shared<DataManager>(fields, "dataManager");
    });
}

}  // namespace rubout
