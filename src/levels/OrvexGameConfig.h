// OrvexGameConfig: the remote game configuration as the game reads it. The
// field names are the remote keys; a key the configuration lacks leaves 0 or
// no string.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/sdk/RemoteConfig.h"

namespace rubout {

struct OrvexGameConfig {
    // Cross-promotion switch: anything but 0 is on.
    std::int32_t gameplay_zunPromo = 0;
    // Replacement level order: 1-based numbers of the serialized sequence
    // separated by spaces ("1 2 5 3").
    std::optional<std::string> gameplay_sequence1;

    static OrvexGameConfig From(const platform::RemoteConfig& remote);
};

}  // namespace rubout
