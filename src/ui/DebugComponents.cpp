/*
 * Teaches the component registry to build the developer tools from content. Each reader fills the
 * public fields of a new component from its JSON entry, with ObjectRef for components on scene
 * objects and Shared for named assets. The debug flag matters only to the DebugOnly reader; the
 * other three types are registered alike in both kinds of run.
 */
#include "ui/DebugComponents.h"

#include "platform/content/ContentReader.h"
#include "platform/runtime/SceneObject.h"
#include "ui/DebugController.h"
#include "ui/DebugOnly.h"
#include "ui/FindInDirectory.h"
#include "ui/SliderController.h"

namespace rubout {

void RegisterDebugComponents(platform::ComponentRegistry& registry, bool debugRun) {
    // The flag is captured by value because the registry keeps this reader after the function has
    // returned and its parameter is gone.
    registry.Register<DebugOnly>(DebugOnlyTypeName, [debugRun](DebugOnly& marker, const nlohmann::json&,
                                                          platform::ContentReader&) {
        // A debug run leaves the object's active state as it was, rather than forcing it on.
        if (!debugRun) marker.GetObject().SetActive(false);
    });
    registry.Register<DebugController>(
        "DebugController", [](DebugController& panel, const nlohmann::json& fields, platform::ContentReader& in) {
            in.ObjectRef(fields, "sliderController", panel.sliderController);
            panel.dataManager = in.Shared<DataManager>(fields, "dataManager");
            panel.eventManager = in.Shared<EventManager>(fields, "eventManager");
            in.ObjectRef(fields, "levelNumInSlider", panel.levelNumInSlider);
            in.ObjectRef(fields, "nextButton", panel.nextButton);
            in.ObjectRef(fields, "prevButton", panel.prevButton);
            in.ObjectRef(fields, "changeEraserIconButton", panel.changeEraserIconButton);
            panel.banner = in.Shared<platform::BannerSource>(fields, "banner");
        });
    registry.Register<SliderController>(
        "SliderController", [](SliderController& slider, const nlohmann::json& fields, platform::ContentReader& in) {
            in.ObjectRef(fields, "slider", slider.slider);
        });
    registry.Register<FindInDirectory>(
        "FindInDirectory", [](FindInDirectory& finder, const nlohmann::json& fields, platform::ContentReader& in) {
            in.Read(fields, "path", finder.path);
        });
}

}  // namespace rubout
