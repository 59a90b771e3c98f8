// StageComponents: the content readers of the components a stage template
// carries, with the field names stage designers write:
//
//   { "type": "StageComponent", "arrayOfErasingObjects": ["Cloud"], "nonPlayableErasingObjects": "Decoys",
//     "disableWhenErased": "Gloom", "localizeID": "stage_01_task", "enableOnFinish": "Sun",
//     "blockBounds": null, "hasAdditionalOptions": false, "listToDisable": [], "listToEnable": [],
//     "holdNonPlayOn": false }
//   { "type": "CustomLevelSettings", "extendedSize": [x, y], "offsetPos": [x, y], "customErasingPercent": 0 }
//   { "type": "LevelWithLocalizeText", "erasingObjPerLanguage": [...], "nonPlayObjPerLanguage": [...] }
//
// Object fields are paths from the stage's root; erasable objects must carry
// a SpriteRenderer. LevelWithLocalizeText asks APPLICATION for the device
// language, so APPLICATION must outlive every stage read.
#pragma once

#include "platform/content/ComponentRegistry.h"
#include "platform/system/Application.h"

namespace rubout {

void RegisterStageComponents(platform::ComponentRegistry& registry, const platform::Application& application);

}  // namespace rubout
