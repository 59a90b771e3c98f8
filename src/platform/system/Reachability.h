// Reachability: whether the device has a network, and of which kind,
// decided from the state of its interfaces without sending a single packet.
//
// An interface counts when it is up, running, not loopback, and holds an
// address another host could answer (IPv4 link-local 169.254/16 and IPv6
// link-local fe80::/10 do not: they appear without any network behind them).
// Mobile-data interfaces (rmnet, wwan, ccmni, ppp, ...) give
// ReachableViaCarrier; any other counting interface gives
// ReachableViaLocalArea, which wins when both are present, as a phone
// prefers Wi-Fi.
//
// Depends on getifaddrs (POSIX).
#pragma once

#include <string>
#include <vector>

namespace platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

struct NetworkInterface {
    std::string name;
    bool up = false;  // administratively up and with a carrier
    bool loopback = false;
    bool routableAddress = false;
};

class Reachability {
public:
    static NetworkReachability Detect();
    static NetworkReachability Classify(const std::vector<NetworkInterface>& interfaces);
    // One entry per interface name, its addresses merged.
    static std::vector<NetworkInterface> ListInterfaces();
};

}  // namespace platform
