// Shader: a shared, built shader program on the render device.
//
// Found by name in the content's shader folder through Graphics (loaded
// once, kept for the run) or created from sources. Freed with its last
// shared_ptr. Depends on Graphics and render/.
#pragma once

#include "platform/render/RenderTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Shader {
public:
    // content/shaders/NAME.frag (+ NAME.vert or sprite.vert).
    static std::shared_ptr<Shader> Find(const std::string& name);
    // Throws ShaderError naming NAME.
    static std::shared_ptr<Shader> Create(std::string name, std::string_view vertexSource,
                                          std::string_view fragmentSource);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& Name() const { return name_; }
    ShaderId Id() const { return id_; }

private:
    Shader(std::string name, ShaderId id, std::uint64_t graphicsSerial);

    std::string name_;
    ShaderId id_;
    std::uint64_t graphicsSerial_;
};

}  // namespace platform
