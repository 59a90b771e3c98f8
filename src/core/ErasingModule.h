// ErasingModule: the component on the root of the erasing module template.
//
// Init initialises the erasing game before its heads-up display, so the game's
// handlers come first on every notification both of them use (the stage is
// prepared before its texts are laid out).
#pragma once

#include "core/ErasingModulePart.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Object.h"

namespace rubout {

class ErasingModule : public platform::Component {
public:
    platform::Handle<ErasingModulePart> erasingLogic;
    platform::Handle<ErasingModulePart> erasingUi;
    // What the player is shown of a stroke; last, so it hears every
    // notification after the game and the HUD have.
    platform::Handle<ErasingModulePart> strokeFeedback;

    void Init();

private:
    void InitPart(const platform::Handle<ErasingModulePart>& part, const char* field);
};

}  // namespace rubout
