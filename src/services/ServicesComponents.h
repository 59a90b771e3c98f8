// ServicesComponents: the content readers of the services' scene components,
// so prefabs can hold them:
//   {"type": "ConnectionPopUp", "_canvasGroup": "Panel", "okButton": "Panel/OkButton",
//    "animCircle": "Panel/Circle"}
//   {"type": "SoundConfig", "winSound": "audio/win.ogg", "UISound": "audio/click.ogg",
//    "stepWonSound": "audio/step.ogg", "nextLevelSound": "audio/whoosh.ogg",
//    "backgroundMusic": "audio/music/background.ogg", "blockedSound": "audio/bonk.ogg",
//    "soundsVolume": 1, "uiVolume": 1, "musicVolume": 1, "target": "SoundConfig"}
// _canvasGroup names an object with a CanvasGroup, okButton one with a
// ButtonController; animCircle (optional) an object with the circle's
// SmallAnimation; target names the shared SoundConfig record the clips are
// copied into. ConnectionChecker is made by ConnectionManager,
// never read from content.
#pragma once

#include "platform/content/ComponentRegistry.h"

namespace rubout {

void RegisterServicesComponents(platform::ComponentRegistry& registry);

}  // namespace rubout
