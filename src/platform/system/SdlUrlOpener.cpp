/*
 * Copies the view into a string because SDL_OpenURL needs a terminated one, and logs a failed
 * call.
 */
#include "platform/system/SdlUrlOpener.h"

#include <SDL.h>

#include <string>

#include "platform/base/Log.h"

namespace platform {

void SdlUrlOpener::Open(std::string_view url) {
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0) Log::Error("cannot open {}: {}", address, SDL_GetError());
}

}  // namespace platform
