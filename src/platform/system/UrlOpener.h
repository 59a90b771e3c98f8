// UrlOpener: how a web address reaches the device's default handler (the
// store application or a browser).
//
// SdlUrlOpener hands it to the system; RecordingUrlOpener only remembers it,
// for tests and headless runs, which must never start a real browser.
//
// Depends on nothing.
#pragma once

#include <string_view>

namespace platform {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Failures are logged, never thrown: the game goes on either way.
    virtual void Open(std::string_view url) = 0;
};

}  // namespace platform
