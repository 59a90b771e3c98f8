/*
 * Answers a PingStarted event with PingResolved or PingFailed by way of a checker component made
 * in Init, which needs an active scene and the manager's public fields set beforehand.
 */
#include "services/ConnectionManager.h"

#include "platform/base/Log.h"
#include "platform/net/NetworkProbe.h"
#include "platform/net/Ipv4Literal.h"
#include "platform/runtime/Runtime.h"

namespace rubout {

void ConnectionManager::Init() {
    // Reported but not fatal: without an echo the checker falls back on whether the device has any
    // network, so PingResolved can still follow.
    if (!platform::IsIpv4Literal(pingAddress))
        platform::Log::Error("connection check: '{}' is not an IPv4 address; every check will find no answer",
                             pingAddress);
    auto& checker =
        platform::Runtime::Get().Scenes().ActiveScene().CreateRoot(std::string(CheckerName)).AddComponent<ConnectionChecker>();
    checker.startProbe = probeFactory ? probeFactory : platform::EchoProbeFactory(platform::StartNetworkProbe);
    checker.application = application;
    connectionChecker = checker;
    m_events->adEvents.PingStarted.Attach(*this, &ConnectionManager::Ping);
}

void ConnectionManager::Ping() {
    connectionChecker->Ping(pingAddress, Ping_Timeout, [this](bool success) { OnPingFinished(success); });
}

void ConnectionManager::OnPingFinished(bool success) {
    AdEvents& ads = m_events->adEvents;
    (success ? ads.PingResolved : ads.PingFailed).Raise();
}

}  // namespace rubout
