/*
 * Validates an application id part by part and appends it to the listing prefix. No escaping is
 * needed, since the accepted characters have no special meaning in a query value.
 */
#include "ui/GooglePlayLink.h"

namespace rubout {
namespace {

// ASCII only: the locale must not widen what a letter is.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsValidPart(std::string_view part) {
    // The empty test must precede front(), and it also rejects leading, trailing and doubled dots.
    if (part.empty() || !IsLetter(part.front())) return false;
    for (char c : part)
        if (!IsLetter(c) && !IsDigit(c) && c != '_') return false;
    return true;
}

}  // namespace

bool GooglePlayLink::IsValidIdentifier(std::string_view identifier) {
    int parts = 0;
    for (std::size_t start = 0;; ++parts) {
        const std::size_t dot = identifier.find('.', start);
        // For the last part dot is npos, and substr cuts the huge count down to the end of the
        // text.
        if (!IsValidPart(identifier.substr(start, dot - start))) return false;
        // The counter excludes the current part: "a.b" ends with 1 + 1 and passes, "abc" with 0 +
        // 1 and fails.
        if (dot == std::string_view::npos) return parts + 1 >= 2;
        start = dot + 1;
    }
}

std::optional<std::string> GooglePlayLink::For(std::string_view identifier) {
    if (!IsValidIdentifier(identifier)) return std::nullopt;
    return std::string(ListingPrefix) + std::string(identifier);
}

}  // namespace rubout
