/*
 * Teaches the component registry to fill the three stage components from JSON. Each type name is
 * paired with a reader that moves fields into the component through the ContentReader: object
 * paths go through ObjectRef or ObjectRefs, plain values through Read.
 */
#include "core/StageComponents.h"

#include "core/CustomLevelSettings.h"
#include "core/LevelWithLocalizeText.h"
#include "core/StageComponent.h"
#include "platform/content/ContentReader.h"

namespace rubout {
namespace {

using Json = nlohmann::json;

// The quoted keys are the content format. A member can be renamed freely, but a changed key no
// longer matches the stages already written with it. A new field of StageComponent needs a line
// here to be filled from content.
void ReadStageComponent(StageComponent& stage, const Json& fields, platform::ContentReader& in) {
    in.ObjectRefs(fields, "arrayOfErasingObjects", stage.arrayOfErasingObjects);
    in.ObjectRef(fields, "nonPlayableErasingObjects", stage.nonPlayableErasingObjects);
    in.ObjectRef(fields, "disableWhenErased", stage.disableWhenErased);
    in.Read(fields, "localizeID", stage.localizeID);
    in.ObjectRef(fields, "enableOnFinish", stage.enableOnFinish);
    in.ObjectRef(fields, "blockBounds", stage.blockBounds);
    in.Read(fields, "hasAdditionalOptions", stage.hasAdditionalOptions);
    in.ObjectRefs(fields, "listToDisable", stage.listToDisable);
    in.ObjectRefs(fields, "listToEnable", stage.listToEnable);
    in.Read(fields, "holdNonPlayOn", stage.holdNonPlayOn);
}

void ReadCustomLevelSettings(CustomLevelSettings& settings, const Json& fields, platform::ContentReader& in) {
    in.Read(fields, "extendedSize", settings.extendedSize);
    in.Read(fields, "offsetPos", settings.offsetPos);
    in.Read(fields, "customErasingPercent", settings.customErasingPercent);
}

}  // namespace

void RegisterStageComponents(platform::ComponentRegistry& registry, const platform::Application& application) {
    registry.Register<StageComponent>("StageComponent", ReadStageComponent);
    registry.Register<CustomLevelSettings>("CustomLevelSettings", ReadCustomLevelSettings);
    // A lambda, unlike the two readers above, because it needs the application and a reader's
    // parameters do not carry it.
    registry.Register<LevelWithLocalizeText>(
        "LevelWithLocalizeText",
        [&application](LevelWithLocalizeText& options, const Json& fields, platform::ContentReader& in) {
            in.ObjectRefs(fields, "erasingObjPerLanguage", options.erasingObjPerLanguage);
            in.ObjectRefs(fields, "nonPlayObjPerLanguage", options.nonPlayObjPerLanguage);
            // Set from the capture, not from a field, so stage content cannot choose the language.
            options.application = &application;
        });
}

}  // namespace rubout
