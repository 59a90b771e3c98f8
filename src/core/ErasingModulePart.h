// ErasingModulePart: a component of the erasing module that ErasingModule
// initialises at start-up (the erasing game, then its heads-up display).
//
// It lets core/ hold those parts without including the erasing folder above it.
#pragma once

#include "platform/runtime/Component.h"

namespace rubout {

class ErasingModulePart : public platform::Component {
public:
    // Attaches the part's handlers; called once, after every manager's Init.
    virtual void Init() = 0;
};

}  // namespace rubout
