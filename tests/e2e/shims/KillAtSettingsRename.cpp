// KillAtSettingsRename: an LD_PRELOAD shim that kills the game with SIGKILL
// just before its Nth rename onto settings.json (N from
// RUBOUT_KILL_AT_SETTINGS_RENAME), the moment a save becomes durable. A run
// that makes fewer renames ends normally. Tests use it to stop the game at
// every save point of a flow and read what a player would find next start.
#include <dlfcn.h>
#include <signal.h>

#include <cstdlib>
#include <string_view>

extern "C" int rename(const char* from, const char* to) {
    using Rename = int (*)(const char*, const char*);
    static const Rename real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    static int renames = 0;
    const char* killAt = std::getenv("RUBOUT_KILL_AT_SETTINGS_RENAME");
    if (killAt && std::string_view(to).ends_with("/settings.json") && ++renames == std::atoi(killAt))
        ::raise(SIGKILL);
    return real(from, to);
}
