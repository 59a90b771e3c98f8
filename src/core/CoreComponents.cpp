/*
 * Ties two content type names to readers that fill a component's public fields from its JSON
 * object. Shared objects and prefab assets come back as return values, while object references are
 * handed the field itself to fill.
 */
#include "core/CoreComponents.h"

#include "core/AppManager.h"
#include "core/ErasingModule.h"
#include "core/Loader.h"
#include "platform/content/ContentReader.h"

namespace rubout {

void RegisterCoreComponents(platform::ComponentRegistry& registry) {
    // Both lambdas capture nothing and work only on their arguments, so they hold no reference
    // that could outlive this call.
    registry.Register<Loader>("Loader", [](Loader& loader, const nlohmann::json& fields, platform::ContentReader& in) {
        loader.appManager = in.Shared<AppManager>(fields, "appManager");
        loader.erasingModuleTemplate = in.Asset<platform::PrefabAsset>(fields, "erasingModuleTemplate");
        loader.eventSystem = in.Asset<platform::PrefabAsset>(fields, "eventSystem");
    });
    registry.Register<ErasingModule>(
        "ErasingModule", [](ErasingModule& module, const nlohmann::json& fields, platform::ContentReader& in) {
            in.ObjectRef(fields, "erasingLogic", module.erasingLogic);
            in.ObjectRef(fields, "erasingUi", module.erasingUi);
            in.ObjectRef(fields, "strokeFeedback", module.strokeFeedback);
        });
}

}  // namespace rubout
