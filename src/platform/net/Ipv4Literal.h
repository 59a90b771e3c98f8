// Ipv4Literal: whether a text is an IPv4 address in dotted-decimal form.
//
// What it is for: the echo probe's target is a setting, and a setting is
// checked before anything is sent to it. Only the strict form counts: four
// decimal parts 0..255 ("127.0.0.1"); host names, short forms ("127.1"),
// octal or hex parts and surrounding spaces do not.
//
// Depends on inet_pton (POSIX).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// The address in network byte order, or none when TEXT is not a literal.
std::optional<std::uint32_t> ParseIpv4Literal(std::string_view text);
inline bool IsIpv4Literal(std::string_view text) { return ParseIpv4Literal(text).has_value(); }

}  // namespace platform
