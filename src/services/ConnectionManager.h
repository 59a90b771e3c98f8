// ConnectionManager: the connectivity check before a rewarded advert.
//
// Init makes the scene object "Connection Checker" at the root of the
// current scene with a ConnectionChecker, then answers every PingStarted by
// probing pingAddress with a 1.5 s time-out, and raises PingResolved when
// the device is connected, PingFailed otherwise.
//
// The probe's target is a setting, never an address built into the code:
// the composition root copies it from the SDK settings file
// (connection.pingAddress, see platform/sdk/OrvexSettings.h), which in this
// repository names 127.0.0.1, so no run here sends a packet to a public
// address. Tests hand in fake probes (probeFactory) as well. An address
// that is not an IPv4 literal is reported at Init; its probes finish
// without an answer.
//
// Depends on: EventManager (AdEvents), ConnectionChecker, net (NetworkProbe: ICMP, or the browser's online state in a page),
// system (Application), runtime (the current scene).
#pragma once

#include <string>
#include <string_view>

#include "core/EventManager.h"
#include "core/Manager.h"
#include "platform/net/EchoProbe.h"
#include "platform/runtime/Object.h"
#include "services/ConnectionChecker.h"

namespace platform {
class Application;
}

namespace rubout {

class ConnectionManager : public Manager {
public:
    static constexpr float Ping_Timeout = 1.5f;
    static constexpr std::string_view CheckerName = "Connection Checker";

    EventManager* m_events = nullptr;
    platform::Handle<ConnectionChecker> connectionChecker;

    // Set by the composition root.
    const platform::Application* application = nullptr;
    platform::EchoProbeFactory probeFactory;  // none: the real ICMP probe
    std::string pingAddress;

    void Init() override;

private:
    void Ping();
    void OnPingFinished(bool success);
};

}  // namespace rubout
