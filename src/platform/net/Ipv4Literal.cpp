#include "platform/net/Ipv4Literal.h"

#include <arpa/inet.h>

#include <string>

namespace platform {

std::optional<std::uint32_t> ParseIpv4Literal(std::string_view text) {
    // glibc's inet_pton for AF_INET takes exactly the dotted-decimal form,
    // unlike inet_aton, which also takes "127.1" and "0x7f.1".
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    in_addr address{};
    if (inet_pton(AF_INET, std::string(text).c_str(), &address) != 1) return std::nullopt;
    return address.s_addr;
}

}  // namespace platform
