/*
 * Pings the loopback address through IcmpEchoProbe and checks which strings count as an IPv4
 * literal. A probe starts on construction and is then polled: IsDone turns true once it has
 * finished, and Time gives the round trip, or -1 when there was no answer.
 */
#include "platform/net/IcmpEchoProbe.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/net/Ipv4Literal.h"

namespace platform {
namespace {

// Tests only ever talk to the loopback interface.
constexpr const char* Loopback = "127.0.0.1";

TEST(IcmpEchoProbe, AnswersFromTheLoopbackAddressWithARoundTripAboveZero) {
    IcmpEchoProbe probe(Loopback);
    if (probe.Kind() == IcmpEchoProbe::SocketKind::None)
        GTEST_SKIP() << "this system allows neither ICMP datagram sockets (net.ipv4.ping_group_range) "
                        "nor raw sockets (CAP_NET_RAW)";
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The wait is bounded at five seconds, so a lost answer fails the assertion below instead of
    // hanging the run.
    while (!probe.IsDone() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(probe.IsDone());
    EXPECT_GT(probe.Time(), 0);
}

TEST(IcmpEchoProbe, ATargetThatIsNoIpv4LiteralFinishesAtOnceWithoutAnswerAndWithoutASocket) {
    for (const char* address : {"", "localhost", "dns.example", "127.1", "10.256.0.1", " 127.0.0.1"}) {
        IcmpEchoProbe probe(address);
        EXPECT_TRUE(probe.IsDone()) << address;
        EXPECT_EQ(probe.Time(), -1) << address;
        EXPECT_EQ(probe.Kind(), IcmpEchoProbe::SocketKind::None) << address;
    }
}

struct LiteralCase {
    const char* text;
    bool literal;
};

TEST(Ipv4Literal, AcceptsOnlyFourDecimalPartsFromZeroTo255) {
    const LiteralCase cases[] = {
        {"127.0.0.1", true},   {"0.0.0.0", true},     {"255.255.255.255", true}, {"10.20.30.40", true},
        {"10.1.1.256", false},  {"10.2.3", false},      {"10.2.3.4.5", false},      {"127.1", false},
        {"0x7f.0.0.1", false}, {"10.02.3.4", false},   {"10.2.3.4 ", false},       {" 10.2.3.4", false},
        {"::1", false},        {"localhost", false},  {"", false},               {"10..2.3", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsIpv4Literal(c.text), c.literal) << '"' << c.text << '"';
    // The explicit length of 11 keeps the NUL and the x in the view, so a parser that stops at the
    // NUL would fail here.
    EXPECT_FALSE(IsIpv4Literal(std::string_view("127.0.0.1\0x", 11)));
    EXPECT_EQ(ParseIpv4Literal("127.0.0.1"), std::optional<std::uint32_t>(htonl(0x7f000001)));
}

}  // namespace
}  // namespace platform
