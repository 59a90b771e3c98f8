/*
 * Builds shader programs on the current device and frees them there, remembering the serial of the
 * Graphics that made each one.
 */
#include "platform/graphics/Shader.h"

#include "platform/graphics/Graphics.h"

namespace platform {

Shader::Shader(std::string name, ShaderId id, std::uint64_t graphicsSerial)
    : name_(std::move(name)), id_(id), graphicsSerial_(graphicsSerial) {}

std::shared_ptr<Shader> Shader::Find(const std::string& name) { return Graphics::Get().FindShader(name); }

std::shared_ptr<Shader> Shader::Create(std::string name, std::string_view vertexSource,
                                       std::string_view fragmentSource) {
    Graphics& graphics = Graphics::Get();
    // The name is moved only after the device has used it.
    const ShaderId id = graphics.Device().CreateShader(name, vertexSource, fragmentSource);
    return std::shared_ptr<Shader>(new Shader(std::move(name), id, graphics.Serial()));
}

Shader::~Shader() {
    // Exists is asked before Get. A differing serial means another Graphics, whose device never
    // issued this id.
    if (Graphics::Exists() && Graphics::Get().Serial() == graphicsSerial_) Graphics::Get().Device().DestroyShader(id_);
}

}  // namespace platform
