// DebugComponents: the content readers of the developer tools, which know
// whether this is a debug run:
//   {"type": "DebugOnly"}
//   {"type": "DebugController", "sliderController": "Panel/Slider", "dataManager": "DataManager",
//    "eventManager": "EventManager", "levelNumInSlider": "Panel/Number", "nextButton": "Panel/Next",
//    "prevButton": "Panel/Previous", "changeEraserIconButton": "Panel/Eraser", "banner": "Banner"}
//   {"type": "SliderController", "slider": "Panel/Slider"}
//   {"type": "FindInDirectory", "path": "."}
// DEBUG_RUN is the --debug option; without it every object marked
// DebugOnly is built inactive. Managers and the SDK's banner (a
// platform::BannerSource) name shared assets; the rest are object paths.
#pragma once

#include "platform/content/ComponentRegistry.h"

namespace rubout {

// The content type name of the debug-only marker.
inline constexpr const char* DebugOnlyTypeName = "DebugOnly";

void RegisterDebugComponents(platform::ComponentRegistry& registry, bool debugRun);

}  // namespace rubout
