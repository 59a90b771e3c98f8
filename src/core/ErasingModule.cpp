#include "core/ErasingModule.h"

#include "platform/base/Log.h"
#include "platform/runtime/SceneObject.h"

namespace rubout {

void ErasingModule::Init() {
    InitPart(erasingLogic, "erasingLogic");
    InitPart(erasingUi, "erasingUi");
    // Optional: without it the game plays the same, only less tells the
    // player what a stroke did.
    if (ErasingModulePart* feedback = strokeFeedback.Get()) feedback->Init();
}

// A module template without one of its parts still starts the rest of the
// game; the log names what is missing.
void ErasingModule::InitPart(const platform::Handle<ErasingModulePart>& part, const char* field) {
    if (ErasingModulePart* present = part.Get()) {
        present->Init();
        return;
    }
    platform::Log::Error("ErasingModule on '{}': {} is not set", GetObject().Path(), field);
}

}  // namespace rubout
