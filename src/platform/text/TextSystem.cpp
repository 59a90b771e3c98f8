/*
 * Starts SDL_ttf in the guard's constructor and quits it in the destructor; a failed start throws
 * before the font library is built, and TTF_Quit then does not run.
 */
#include "platform/text/TextSystem.h"

#include <SDL_ttf.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

TextSystem::EngineGuard::EngineGuard() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("font engine failed to start: ") + TTF_GetError());
}

TextSystem::EngineGuard::~EngineGuard() { TTF_Quit(); }

TextSystem::TextSystem(const std::filesystem::path& contentRoot, std::string language,
                       const std::filesystem::path& fontFiles)
    : fonts_(contentRoot, std::move(language), fontFiles) {}

}  // namespace platform
