// RemoteConfigSource: where game code reads the remote game configuration.
//
// The publisher SDK is the one real source; tests hand the game a fixed one.
// Read it each time a value is needed rather than keeping a copy: the values
// are only there once the SDK has finished starting.
#pragma once

#include "platform/sdk/RemoteConfig.h"

namespace platform {

class RemoteConfigSource {
public:
    virtual ~RemoteConfigSource() = default;
    virtual const RemoteConfig& GetRemoteConfig() = 0;
};

}  // namespace platform
