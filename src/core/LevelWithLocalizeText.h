// LevelWithLocalizeText: a stage whose object to erase and whose decoys
// depend on the device language (a word written in the player's language).
//
// Before the copy into LevelData it puts the language's object in place of
// the first erasable object, switches its renderer on, and makes the
// language's decoy root the stage's active decoys. Both arrays hold one
// entry per language slot (ten serve every device).
//
//   { "type": "LevelWithLocalizeText",
//     "erasingObjPerLanguage": ["Words/En", "Words/Ru", ...],
//     "nonPlayObjPerLanguage": ["Decoys/En", "Decoys/Ru", ...] }
//
// The device language comes from the application the stage components were
// registered with (RegisterStageComponents).
#pragma once

#include <string>
#include <vector>

#include "core/AdditionalLevelOptions.h"
#include "core/StageComponent.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/runtime/SceneObject.h"
#include "platform/system/Application.h"

namespace rubout {

class LevelWithLocalizeText : public AdditionalLevelOptions {
public:
    std::vector<platform::Handle<platform::SpriteRenderer>> erasingObjPerLanguage;
    std::vector<platform::Handle<platform::SceneObject>> nonPlayObjPerLanguage;
    // Set by the component reader; asked for the language at each call.
    // Without one (a stage read outside the game) the language is English.
    const platform::Application* application = nullptr;

    // Throws StageContentError when there is no StageComponent beside it, no
    // erasable object to replace, or an array has no entry at the slot.
    void DoAdditionalActions() override;

private:
    std::string _systemLanguage;
    platform::Handle<StageComponent> stageComponent;
};

}  // namespace rubout
