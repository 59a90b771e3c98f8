// AdditionalLevelOptions: a component on a stage's root that may rearrange
// the stage before its description is copied (LevelWithLocalizeText picks
// the objects of the device language). It runs only when the stage's
// hasAdditionalOptions is on.
#pragma once

#include "platform/runtime/Component.h"

namespace rubout {

class AdditionalLevelOptions : public platform::Component {
public:
    // Called once per stage load, before anything is read from the
    // StageComponent. Throws StageContentError on content it cannot use.
    virtual void DoAdditionalActions() = 0;
};

}  // namespace rubout
