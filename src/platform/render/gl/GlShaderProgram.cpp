/*
 * Turns a pair of shader sources into one GL program, from a cached binary when there is one and
 * by compiling and linking otherwise, then records its single-valued uniforms. The version line is
 * rewritten first, so the cache is asked and filled with the very text the driver would compile.
 * ListUniforms runs last because it queries a finished program, whichever way that came about. On
 * a failure the GL objects made so far are deleted before the ShaderError leaves.
 */
#include "platform/render/gl/GlShaderProgram.h"

#include "platform/render/ShaderError.h"

#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlProgramCache.h"
#include <utility>

namespace platform {
namespace {

constexpr std::string_view kEsVersion = "#version 300 es";

// Only the first version line is replaced, and by text without a line break, so line numbers in
// the driver's log still fit the source. A source without that line comes back unchanged.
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
    // GL counts the closing NUL in this length and gives 0 for no log. A log of "bad" and a
    // newline reports 5; the loop below strips the NUL and the newline and leaves 3 characters.
    GLint length = 0;
    getIv(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) getLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

// The caller owns the returned shader object and must delete it.
GLuint Compile(std::string_view name, GLenum stage, const std::string& text) {
    const char* data = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &data, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log belongs to the shader object, so it is read before the delete.
        std::string log = InfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
        glDeleteShader(shader);
        throw ShaderError(std::string(name), stage == GL_VERTEX_SHADER ? "vertex" : "fragment", std::move(log));
    }
    return shader;
}

}  // namespace

GlShaderProgram::GlShaderProgram(std::string_view name, std::string_view vertexSource,
                                 std::string_view fragmentSource, bool desktopGl, GlProgramCache* cache) {
    const std::string vertexText = ForContext(vertexSource, desktopGl);
    const std::string fragmentText = ForContext(fragmentSource, desktopGl);
    // Zero from Load means there is no binary to use, and the sources are compiled instead.
    if (cache && cache->Enabled()) program_ = cache->Load(name, vertexText, fragmentText);
    fromCache_ = program_ != 0;
    if (!fromCache_) {
        Link(name, vertexText, fragmentText, cache && cache->Enabled());
        if (cache) cache->Store(name, vertexText, fragmentText, program_);
    }
    ListUniforms();
    // A plain text search, so the word inside a comment counts too. That errs toward true, which
    // promises callers less than false does.
    mayDiscard_ = fragmentSource.find("discard") != std::string_view::npos;
}

void GlShaderProgram::Link(std::string_view name, const std::string& vertexText, const std::string& fragmentText,
                           bool retrievable) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexText);
    GLuint fragment = 0;
    try {
        // The vertex shader is a bare GL name with no destructor behind it, so a failing fragment
        // stage has to release it by hand.
        fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentText);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    // Without the hint a driver may keep nothing to hand back.
#ifndef __EMSCRIPTEN__
    if (retrievable) glProgramParameteri(program_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
#else
    (void)retrievable;  // WebGL 2 has no program binaries
#endif
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    // The retrievable hint takes effect at the next link, so it has to be set before this call.
    glLinkProgram(program_);
    // The program keeps what it needs; the stage objects can go now.
    glDeleteShader(vertex);
    // Both stages are still attached, so GL only marks them now and frees them together with the
    // program.
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::string log = InfoLog(program_, glGetProgramiv, glGetProgramInfoLog);
        // The constructor is about to throw and the destructor will not run, so the program is
        // deleted here, once its log has been read.
        glDeleteProgram(program_);
        program_ = 0;
        throw ShaderError(std::string(name), "link", std::move(log));
    }
}

// Leaves zero behind in the source object, so the program is deleted once, by its new owner.
GlShaderProgram::GlShaderProgram(GlShaderProgram&& other) noexcept
    : program_(std::exchange(other.program_, 0)),
      uniforms_(std::move(other.uniforms_)),
      mayDiscard_(other.mayDiscard_),
      fromCache_(other.fromCache_) {}

GlShaderProgram::~GlShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

void GlShaderProgram::ListUniforms() {
    GLint count = 0, maxLength = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(program_, GL_ACTIVE_UNIFORM_MAX_LENGTH, &maxLength);
    // The extra byte keeps the buffer from being empty when the program has no active uniforms and
    // the maximum length is 0.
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
        // Members of uniform blocks can pass the test above, but have location -1 and drop out
        // here, as built-in uniforms do.
        const GLint location = glGetUniformLocation(program_, name.c_str());
        if (location >= 0) uniforms_.push_back({std::move(name), location, type});
    }
}

}  // namespace platform
