/*
 * Checks how a list of network interfaces is reduced to one reachability value, and that the
 * host's own list marks its loopback.
 */
#include "platform/system/Reachability.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using R = NetworkReachability;

// The flags are up, loopback and routable address, in that order; each rejected interface below
// fails on a different one.
NetworkInterface Live(std::string name) { return {std::move(name), true, false, true}; }

TEST(Reachability, OnlyLiveNonLoopbackInterfacesWithAnAddressCount) {
    const NetworkInterface loopback{"lo", true, true, true};
    const NetworkInterface down{"eth0", false, false, true};
    const NetworkInterface linkLocalOnly{"wlan0", true, false, false};
    // When both kinds are live, local area wins whatever the order: ppp0 is listed ahead of wlan0
    // and still loses.
    const std::vector<std::pair<std::vector<NetworkInterface>, R>> cases = {
        {{}, R::NotReachable},
        {{loopback, down, linkLocalOnly}, R::NotReachable},
        {{loopback, Live("eth0")}, R::ReachableViaLocalArea},
        {{Live("wlan0")}, R::ReachableViaLocalArea},
        {{Live("rmnet_data0")}, R::ReachableViaCarrier},
        {{Live("wwan0"), loopback}, R::ReachableViaCarrier},
        {{Live("ppp0"), Live("wlan0")}, R::ReachableViaLocalArea},
    };
    for (const auto& [interfaces, expected] : cases) {
        EXPECT_EQ(Reachability::Classify(interfaces), expected) << ::testing::PrintToString(interfaces.size());
    }
}

TEST(Reachability, TheLoopbackInterfaceIsListedAsLoopback) {
    // This reads the host's real interfaces, so the machine running it needs a loopback.
    const auto interfaces = Reachability::ListInterfaces();
    const auto lo = std::find_if(interfaces.begin(), interfaces.end(), [](const auto& i) { return i.loopback; });
    ASSERT_NE(lo, interfaces.end());
    EXPECT_TRUE(lo->routableAddress);
}

}  // namespace
}  // namespace platform
