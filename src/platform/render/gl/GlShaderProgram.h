// GlShaderProgram: one linked GLSL program and the uniforms it declares.
//
// Builds from GLSL ES 3.00 sources; on a desktop core context the version
// line is rewritten to GLSL 3.30, which accepts the same code. With a program
// cache it loads the binary kept for the same sources instead, and keeps the
// binary of what it had to compile. Lists every active uniform (name,
// location, type) once at link time so the device can set each one on every
// draw, and whether the fragment stage may discard. Throws ShaderError with
// the driver's log.
// GL lives only in the .cpp; depends on render/ShaderError.h and GlProgramCache.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GlProgramCache;

class GlShaderProgram {
public:
    struct Uniform {
        std::string name;
        int location = -1;
        unsigned type = 0;  // GL type enum, e.g. GL_FLOAT_VEC4, GL_SAMPLER_2D
    };

    // CACHE may be null: always compiled.
    GlShaderProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
                    bool desktopGl, GlProgramCache* cache = nullptr);
    GlShaderProgram(GlShaderProgram&& other) noexcept;
    GlShaderProgram& operator=(GlShaderProgram&&) = delete;
    GlShaderProgram(const GlShaderProgram&) = delete;
    ~GlShaderProgram();

    unsigned Program() const { return program_; }
    const std::vector<Uniform>& Uniforms() const { return uniforms_; }
    // False only when the fragment source never says "discard": then an
    // unblended draw writes every pixel it covers.
    bool MayDiscard() const { return mayDiscard_; }
    // Loaded from the program cache rather than compiled.
    bool FromCache() const { return fromCache_; }

private:
    void Link(std::string_view name, const std::string& vertexText, const std::string& fragmentText, bool retrievable);
    void ListUniforms();

    unsigned program_ = 0;
    std::vector<Uniform> uniforms_;
    bool mayDiscard_ = true;
    bool fromCache_ = false;
};

}  // namespace platform
