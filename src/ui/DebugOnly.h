// DebugOnly: marks an object that exists only in debug runs (--debug): the
// settings menu's debug button, the level-jump panel.
//
// It has no behaviour. Its content reader, made by RegisterDebugComponents,
// leaves the object inactive in other runs while the template is still
// being built, before any lifecycle callback, so nothing that counts active
// objects when it is created (the settings menu's button group) ever sees it.
#pragma once

#include "platform/runtime/Component.h"

namespace rubout {

class DebugOnly : public platform::Component {};

}  // namespace rubout
