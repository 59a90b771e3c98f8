/*
 * Sends one ICMP echo request while the probe is constructed, then looks for the answer each time
 * it is polled. The constructor parses the address, opens a socket and sends; a failure at any
 * step goes to Finish, so the first poll already reports done. IsDone reads queued datagrams and
 * lets IsOurReply pick out the answer. There is no timeout here: with a silent host IsDone stays
 * false, and the caller decides how long to wait.
 */
#include "platform/net/IcmpEchoProbe.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "platform/base/Log.h"
#include "platform/net/Ipv4Literal.h"

namespace platform {
namespace {

constexpr std::size_t HeaderSize = sizeof(icmphdr);

// The Internet checksum of RFC 1071 over DATA.
std::uint16_t Checksum(const std::uint8_t* data, std::size_t size) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2) sum += static_cast<std::uint32_t>(data[i] << 8 | data[i + 1]);
    // An odd last byte counts as the high half of a word padded with zero.
    if (size % 2) sum += static_cast<std::uint32_t>(data[size - 1] << 8);
    while (sum >> 16) sum = (sum & 0xffff) + (sum >> 16);
    // The sum was built from big-endian pairs in host order, so htons gives the byte order the
    // header field needs.
    return htons(static_cast<std::uint16_t>(~sum));
}

int OpenNonBlocking(int type) { return ::socket(AF_INET, type | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP); }

}  // namespace

IcmpEchoProbe::IcmpEchoProbe(const std::string& address) {
    const auto target = ParseIpv4Literal(address);
    if (!target) {
        Log::Warning("echo probe: '{}' is not an IPv4 address; no request sent", address);
        Finish(false);
        return;
    }
    // Send runs only on an open socket; if it fails, Finish closes that socket.
    if (!Open() || !Send(*target)) Finish(false);
}

IcmpEchoProbe::~IcmpEchoProbe() {
    if (socket_ >= 0) ::close(socket_);
}

std::unique_ptr<EchoProbe> IcmpEchoProbe::Start(const std::string& address) {
    return std::make_unique<IcmpEchoProbe>(address);
}

bool IcmpEchoProbe::Open() {
    socket_ = OpenNonBlocking(SOCK_DGRAM);
    if (socket_ >= 0) {
        kind_ = SocketKind::Datagram;
        return true;
    }
    // Kept now because the second socket call may overwrite errno.
    const int datagramError = errno;
    socket_ = OpenNonBlocking(SOCK_RAW);
    if (socket_ >= 0) {
        kind_ = SocketKind::Raw;
        return true;
    }
    Log::Debug("echo probe: no ICMP socket allowed (datagram: {}, raw: {})", std::strerror(datagramError),
               std::strerror(errno));
    return false;
}

bool IcmpEchoProbe::Send(std::uint32_t address) {
    std::random_device random;
    identifier_ = static_cast<std::uint16_t>(random());
    sequence_ = static_cast<std::uint16_t>(random());
    for (auto& byte : payload_) byte = static_cast<std::uint8_t>(random());

    // Connecting makes the kernel pass up only datagrams from the target.
    sockaddr_in to{};
    to.sin_family = AF_INET;
    // Already in network byte order as inet_pton wrote it, so it must not be swapped again.
    to.sin_addr.s_addr = address;
    if (::connect(socket_, reinterpret_cast<const sockaddr*>(&to), sizeof(to)) != 0) {
        Log::Debug("echo probe: connect failed: {}", std::strerror(errno));
        return false;
    }

    std::array<std::uint8_t, HeaderSize + std::tuple_size_v<Payload>> packet{};
    icmphdr header{};
    header.type = ICMP_ECHO;
    header.un.echo.id = htons(identifier_);
    header.un.echo.sequence = htons(sequence_);
    std::memcpy(packet.data(), &header, HeaderSize);
    std::memcpy(packet.data() + HeaderSize, payload_.data(), payload_.size());
    // Summed while the checksum field is still zero, over all 24 bytes (8 header, 16 payload); the
    // header is then copied in again with the result.
    header.checksum = Checksum(packet.data(), packet.size());
    std::memcpy(packet.data(), &header, HeaderSize);

    // Taken before the send, so that the time spent in the call counts too.
    sentAt_ = std::chrono::steady_clock::now();
    if (::send(socket_, packet.data(), packet.size(), 0) != static_cast<ssize_t>(packet.size())) {
        Log::Debug("echo probe: send failed: {}", std::strerror(errno));
        return false;
    }
    return true;
}

bool IcmpEchoProbe::IsDone() {
    // Finish has closed the socket by then, so recv must not be reached again.
    if (done_) return true;
    std::array<std::uint8_t, 1024> buffer;
    // Foreign datagrams are dropped in the same poll until the queue is empty, so they don't hold
    // our answer back a frame.
    for (;;) {
        const ssize_t received = ::recv(socket_, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (received < 0) {
            if (errno == EINTR) continue;
            // Anything but "nothing yet" (an unreachable report, a dropped
            // interface) means no answer will come on this socket.
            if (errno != EAGAIN && errno != EWOULDBLOCK) Finish(false);
            return done_;
        }
        if (IsOurReply(buffer.data(), static_cast<std::size_t>(received))) {
            Finish(true);
            return true;
        }
    }
}

bool IcmpEchoProbe::IsOurReply(const std::uint8_t* data, std::size_t size) const {
    // A raw socket sees the IP header and every ICMP message of the host
    // (our own request too, on loopback); a datagram socket only the ICMP
    // part of the replies to this socket, its identifier rewritten.
    if (kind_ == SocketKind::Raw) {
        if (size < sizeof(iphdr)) return false;
        // The low four bits give the IP header length in 32-bit words: 0x45 means 5 * 4 = 20 bytes
        // to skip.
        const std::size_t ipHeader = static_cast<std::size_t>(data[0] & 0x0f) * 4;
        if (size < ipHeader) return false;
        data += ipHeader;
        size -= ipHeader;
    }
    if (size < HeaderSize + payload_.size()) return false;
    icmphdr header;
    // Copied out because the bytes after the IP header need not be aligned for icmphdr.
    std::memcpy(&header, data, HeaderSize);
    if (header.type != ICMP_ECHOREPLY || ntohs(header.un.echo.sequence) != sequence_) return false;
    if (kind_ == SocketKind::Raw && ntohs(header.un.echo.id) != identifier_) return false;
    return std::memcmp(data + HeaderSize, payload_.data(), payload_.size()) == 0;
}

void IcmpEchoProbe::Finish(bool answered) {
    done_ = true;
    if (answered) {
        const auto elapsed = std::chrono::steady_clock::now() - sentAt_;
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
        // Rounds up: 1200 microseconds become 2199 / 1000 = 2 ms. The clock stops when a poll
        // finds the answer, not when it arrived, so the gap between polls is included.
        time_ = static_cast<int>((micros + 999) / 1000);
        if (time_ < 1) time_ = 1;
    }
    if (socket_ >= 0) {
        ::close(socket_);
        // Keeps the destructor from closing the descriptor a second time.
        socket_ = -1;
    }
}

}  // namespace platform
