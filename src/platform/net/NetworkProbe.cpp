/*
 * Starts the echo probe as an ICMP one aimed at the given address.
 */
#include "platform/net/NetworkProbe.h"

#include "platform/net/IcmpEchoProbe.h"

namespace platform {

std::unique_ptr<EchoProbe> StartNetworkProbe(const std::string& address) { return IcmpEchoProbe::Start(address); }

}  // namespace platform
