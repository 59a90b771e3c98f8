// ConnectionChecker: the scene component on "Connection Checker" that runs
// the echo probe, one frame step at a time.
//
// Ping starts the probe sequence on pingRoutine, replacing a sequence that
// still runs (that one never reports). The sequence starts a probe to the
// address, sets its deadline at the unscaled time plus the time-out, and
// then, from the next frame on (never inside Ping, so a probe that fails at
// once still answers after the request's raise is over) and every frame
// after: a deadline reached is a failure (the
// probe is released); a probe not done waits a frame; a probe done reports
// true when it was answered, and otherwise whether the device reports any
// network at all. The time-out is tested first, so a probe that finishes in
// the frame its deadline passes counts as timed out. The callback runs once.
//
// Depends on: net (EchoProbe), system (Application reachability), runtime,
// ui/Routine.
#pragma once

#include <functional>
#include <string>

#include "platform/net/EchoProbe.h"
#include "platform/runtime/Component.h"
#include "ui/Routine.h"

namespace platform {
class Application;
}

namespace rubout {

class ConnectionChecker : public platform::Component {
public:
    // Set by ConnectionManager when it makes the checker.
    platform::EchoProbeFactory startProbe;
    // None: the device counts as having no network.
    const platform::Application* application = nullptr;

    void Ping(std::string address, float timeout, std::function<void(bool)> callback);

private:
    platform::FrameRoutine ProbeSequence(std::string address, float timeout, std::function<void(bool)> callback);
    bool HasAnyNetwork() const;

    Routine pingRoutine{*this};
};

}  // namespace rubout
