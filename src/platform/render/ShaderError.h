// ShaderError: what a failed shader build throws.
//
// Carries the shader's name and the compiler or linker log, so the message
// in the error log points at the file and the line the driver complained
// about. Depends on the standard library only.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class ShaderError : public std::runtime_error {
public:
    // STAGE is "vertex", "fragment" or "link".
    ShaderError(std::string shaderName, std::string stage, std::string log);

    const std::string& ShaderName() const { return shaderName_; }
    const std::string& Stage() const { return stage_; }
    const std::string& BuildLog() const { return log_; }

private:
    std::string shaderName_;
    std::string stage_;
    std::string log_;
};

}  // namespace platform
