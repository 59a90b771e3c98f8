// StopSignals: SIGINT and SIGTERM end the run, even when a frame is stuck.
//
// The first signal asks the frame loop to stop after the frame in hand (the
// run ends as a normal one, exit 0). Should that frame not end within
// GraceSeconds, or a second signal come, the process exits at once with
// 128 + the signal's number. Stored settings are written atomically, so
// nothing is lost either way; a half-written temporary is removed at the
// next start.
//
// SDL would otherwise turn the signals into a quit event, which a stuck
// frame never reads; the display tells SDL to leave them alone.
//
// Depends on POSIX signals.
#pragma once

namespace platform {

class StopSignals {
public:
    static constexpr unsigned GraceSeconds = 3;

    static void Install();
    static bool Requested();
};

}  // namespace platform
