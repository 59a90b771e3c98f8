// GooglePlayLink: the address of an application's listing page in the app
// store, built only from an identifier that is safe to put into it.
//
// The identifier must have the reverse-DNS form of an application id: two
// or more parts separated by dots, each part a letter followed by letters,
// digits or underscores ("com.orvex.rubout"). Anything else (an empty one,
// "..", a space, "&", "/", "%") gives no address, so nothing from outside
// can bend the address to another page or host.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rubout {

struct GooglePlayLink {
    static constexpr std::string_view ListingPrefix = "https://play.google.com/store/apps/details?id=";

    static bool IsValidIdentifier(std::string_view identifier);
    // None when IDENTIFIER is not valid.
    static std::optional<std::string> For(std::string_view identifier);
};

}  // namespace rubout
