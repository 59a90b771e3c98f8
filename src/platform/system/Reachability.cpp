/*
 * Lists the interfaces with getifaddrs, folds the per-address entries into one record per name and
 * derives the verdict from those records. Detect passes the result of ListInterfaces straight to
 * Classify, which asks the system nothing and so gives the same answer for the same list. Nothing
 * is kept between calls. A failed listing yields an empty list, which Classify reads as
 * NotReachable.
 */
#include "platform/system/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/base/Log.h"

namespace platform {
namespace {

bool IsCarrierName(std::string_view name) {
    constexpr std::array<std::string_view, 7> prefixes = {"rmnet", "wwan", "wwp", "ccmni", "pdp", "ppp", "rev_rmnet"};
    return std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view p) { return name.starts_with(p); });
}

bool IsRoutable(const sockaddr* address) {
    if (address == nullptr) return false;
    if (address->sa_family == AF_INET) {
        const auto host = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
        return (host >> 16) != 0xA9FE;  // 169.254/16
    }
    if (address->sa_family == AF_INET6) {
        const auto& bytes = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr.s6_addr;
        // The mask keeps the two bits that complete the /10: fe80 to febf are refused, fec0
        // passes.
        return !(bytes[0] == 0xFE && (bytes[1] & 0xC0) == 0x80);  // fe80::/10
    }
    return false;  // link-layer entries carry no address to talk through
}

bool Counts(const NetworkInterface& i) { return i.up && !i.loopback && i.routableAddress; }

}  // namespace

NetworkReachability Reachability::Detect() { return Classify(ListInterfaces()); }

NetworkReachability Reachability::Classify(const std::vector<NetworkInterface>& interfaces) {
    bool carrier = false;
    for (const NetworkInterface& i : interfaces) {
        if (!Counts(i)) continue;
        // Returns at once because nothing outranks it; a carrier has to wait for the end of the
        // list.
        if (!IsCarrierName(i.name)) return NetworkReachability::ReachableViaLocalArea;
        carrier = true;
    }
    return carrier ? NetworkReachability::ReachableViaCarrier : NetworkReachability::NotReachable;
}

std::vector<NetworkInterface> Reachability::ListInterfaces() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        Log::Warning("network interfaces cannot be listed; reporting no network");
        return {};
    }
    std::vector<NetworkInterface> interfaces;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        auto found = std::find_if(interfaces.begin(), interfaces.end(),
                                  [&](const NetworkInterface& i) { return i.name == entry->ifa_name; });
        if (found == interfaces.end()) {
            interfaces.emplace_back().name = entry->ifa_name;
            found = interfaces.end() - 1;
        }
        // Flags describe the whole interface and may be overwritten by each entry, but addresses
        // differ: the OR below keeps fe80::1 from undoing an earlier 192.168.1.5.
        found->up = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0;
        found->loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        found->routableAddress = found->routableAddress || IsRoutable(entry->ifa_addr);
    }
    ::freeifaddrs(list);
    return interfaces;
}

}  // namespace platform
