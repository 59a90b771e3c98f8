// RemoteConfigStore: where the remote game configuration comes from at start-up.
//
// A configuration given on the command line (--remote-config FILE) is read,
// and what is valid in it is remembered in DATA_DIR/remote_config.json, so a
// later start without the option plays with the same values. Without the
// option the remembered values are used; without either, none. A given file
// that cannot be read or is not a JSON object is reported and the remembered
// values are used instead. The remembered file is replaced atomically
// (temporary file, then rename), so it is always whole; a temporary left by
// a run killed mid-write is removed at the next start.
//
// Blocking file work: the SDK runs it on its start-up worker, never on the
// main thread.
//
// Depends on: RemoteConfig, Log, nlohmann-json, the file system.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/sdk/RemoteConfig.h"

namespace platform {

class RemoteConfigStore {
public:
    static constexpr std::string_view FileName = "remote_config.json";

    static RemoteConfig Load(const std::filesystem::path& dataDir,
                             const std::optional<std::filesystem::path>& givenFile);
};

}  // namespace platform
