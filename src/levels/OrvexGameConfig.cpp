/*
 * Takes a one-time copy of two remote values; a built config keeps its own.
 */
#include "levels/OrvexGameConfig.h"

namespace rubout {

OrvexGameConfig OrvexGameConfig::From(const platform::RemoteConfig& remote) {
    return {
        .gameplay_zunPromo = remote.GetInt("gameplay_zunPromo"),
        .gameplay_sequence1 = remote.GetString("gameplay_sequence1"),
    };
}

}  // namespace rubout
