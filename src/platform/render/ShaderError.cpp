/*
 * Builds the exception's message and keeps its parts.
 */
#include "platform/render/ShaderError.h"

#include <fmt/format.h>

namespace platform {

// The base is initialised before the members, so the message is formatted before the strings are
// moved.
ShaderError::ShaderError(std::string shaderName, std::string stage, std::string log)
    : std::runtime_error(fmt::format("shader '{}' failed to build ({}): {}", shaderName, stage, log)),
      shaderName_(std::move(shaderName)),
      stage_(std::move(stage)),
      log_(std::move(log)) {}

}  // namespace platform
