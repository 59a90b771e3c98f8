// SdlUrlOpener: opens web addresses with the system's default handler
// through SDL_OpenURL.
//
// Depends on: UrlOpener, SDL2, Log.
#pragma once

#include "platform/system/UrlOpener.h"

namespace platform {

class SdlUrlOpener : public UrlOpener {
public:
    void Open(std::string_view url) override;
};

}  // namespace platform
