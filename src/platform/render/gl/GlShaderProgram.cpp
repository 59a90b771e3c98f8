#include "platform/render/gl/GlShaderProgram.h"

#include "platform/render/ShaderError.h"

#include "platform/render/gl/GlApi.h"
#include <utility>

namespace platform {
namespace {

constexpr std::string_view kEsVersion = "#version 300 es";

std::string ForContext(std::string_view source, bool desktopGl) {
    std::string text(source);
    if (desktopGl) {
        if (const auto at = text.find(kEsVersion); at != std::string::npos)
            text.replace(at, kEsVersion.size(), "#version 330 core");
    }
    return text;
}

// Shaders and programs keep their logs behind the same pair of calls.
template <class GetIv, class GetLog>
std::string InfoLog(GLuint object, GetIv getIv, GetLog getLog) {
    GLint length = 0;
    getIv(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) getLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

GLuint Compile(std::string_view name, GLenum stage, std::string_view source, bool desktopGl) {
    const std::string text = ForContext(source, desktopGl);
    const char* data = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &data, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::string log = InfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
        glDeleteShader(shader);
        throw ShaderError(std::string(name), stage == GL_VERTEX_SHADER ? "vertex" : "fragment", std::move(log));
    }
    return shader;
}

}  // namespace

GlShaderProgram::GlShaderProgram(std::string_view name, std::string_view vertexSource,
                                 std::string_view fragmentSource, bool desktopGl) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource, desktopGl);
    GLuint fragment = 0;
    try {
        fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource, desktopGl);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // The program keeps what it needs; the stage objects can go now.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::string log = InfoLog(program_, glGetProgramiv, glGetProgramInfoLog);
        glDeleteProgram(program_);
        throw ShaderError(std::string(name), "link", std::move(log));
    }
    ListUniforms();
    mayDiscard_ = fragmentSource.find("discard") != std::string_view::npos;
}

GlShaderProgram::GlShaderProgram(GlShaderProgram&& other) noexcept
    : program_(std::exchange(other.program_, 0)),
      uniforms_(std::move(other.uniforms_)),
      mayDiscard_(other.mayDiscard_) {}

GlShaderProgram::~GlShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

void GlShaderProgram::ListUniforms() {
    GLint count = 0, maxLength = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(program_, GL_ACTIVE_UNIFORM_MAX_LENGTH, &maxLength);
    std::string buffer(static_cast<std::size_t>(maxLength) + 1, '\0');
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program_, static_cast<GLuint>(i), static_cast<GLsizei>(buffer.size()), &length, &size,
                           &type, buffer.data());
        std::string name(buffer.data(), static_cast<std::size_t>(length));
        // Arrays and uniform blocks are not part of the material vocabulary.
        if (size != 1 || name.find('[') != std::string::npos) continue;
        const GLint location = glGetUniformLocation(program_, name.c_str());
        if (location >= 0) uniforms_.push_back({std::move(name), location, type});
    }
}

}  // namespace platform
