// CustomLevelSettings: on an erasable object or a decoy, widens or shifts
// its erase zone and, for erasable objects, sets the share of the mask to
// clear. It applies only to the scene object it sits on.
//
//   { "type": "CustomLevelSettings", "extendedSize": [0.5, 0], "offsetPos": [0, 0.2],
//     "customErasingPercent": 0.8 }
#pragma once

#include "platform/base/Math.h"
#include "platform/runtime/Component.h"

namespace rubout {

class CustomLevelSettings : public platform::Component {
public:
    // Growth of the erase zone's total size, per axis.
    platform::Vec2 extendedSize;
    // Shift of the erase zone's centre.
    platform::Vec2 offsetPos;
    // 0 to 1; not above 0 means the whole mask.
    float customErasingPercent = 0;
};

}  // namespace rubout
