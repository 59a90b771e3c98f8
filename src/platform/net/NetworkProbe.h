// NetworkProbe: the platform's own echo probe, the EchoProbeFactory the
// connectivity check uses unless a test hands in another.
//
// On the desktop and on phones it is IcmpEchoProbe (one ICMP echo request to
// ADDRESS). A browser page cannot send ICMP: there it answers at once from
// the browser's online state (navigator.onLine), which is what a page can
// know about the network; ADDRESS is not used.
//
// Depends on IcmpEchoProbe, or on the page's script in the browser.
#pragma once

#include <memory>
#include <string>

#include "platform/net/EchoProbe.h"

namespace platform {

std::unique_ptr<EchoProbe> StartNetworkProbe(const std::string& address);

}  // namespace platform
