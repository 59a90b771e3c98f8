// IcmpEchoProbe: a real ICMP echo request to an IPv4 address, never blocking.
//
// What it offers: the EchoProbe over a non-blocking socket. It prefers the
// unprivileged ICMP datagram socket (the kernel fills in the identifier and
// checksum and hands back only our replies) where the system allows one
// (net.ipv4.ping_group_range), falls back to a raw socket (needs
// CAP_NET_RAW), and otherwise finishes at once without an answer, as it does
// when the address is not an IPv4 literal or the request cannot be sent.
// The request goes out in the constructor; IsDone drains what has arrived
// without waiting and matches the reply by sequence number and payload.
//
//   auto probe = IcmpEchoProbe::Start("127.0.0.1");
//   ... once per frame: if (probe->IsDone()) use(probe->Time());
//
// Depends on POSIX sockets (Linux, Android), Ipv4Literal, Log.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/net/EchoProbe.h"

namespace platform {

class IcmpEchoProbe final : public EchoProbe {
public:
    enum class SocketKind { None, Datagram, Raw };

    explicit IcmpEchoProbe(const std::string& address);
    ~IcmpEchoProbe() override;
    IcmpEchoProbe(const IcmpEchoProbe&) = delete;
    IcmpEchoProbe& operator=(const IcmpEchoProbe&) = delete;

    // The EchoProbeFactory of the real network.
    static std::unique_ptr<EchoProbe> Start(const std::string& address);

    bool IsDone() override;
    int Time() const override { return time_; }

    // Which socket the system gave this probe; None when it gave none.
    SocketKind Kind() const { return kind_; }

private:
    using Payload = std::array<std::uint8_t, 16>;

    bool Open();
    bool Send(std::uint32_t address);
    // One received datagram: true when it is the answer to our request.
    bool IsOurReply(const std::uint8_t* data, std::size_t size) const;
    void Finish(bool answered);

    int socket_ = -1;
    SocketKind kind_ = SocketKind::None;
    std::uint16_t identifier_ = 0;
    std::uint16_t sequence_ = 0;
    Payload payload_{};
    std::chrono::steady_clock::time_point sentAt_;
    bool done_ = false;
    int time_ = -1;
};

}  // namespace platform
