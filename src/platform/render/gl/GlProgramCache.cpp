#include "platform/render/gl/GlProgramCache.h"

#include "platform/base/FileRead.h"
#include "platform/base/FileWrite.h"
#include "platform/base/Log.h"

#include "platform/render/gl/GlApi.h"
#include <cstring>
#include <fmt/format.h>
#include <system_error>
#include <vector>

namespace platform {
namespace {

#ifndef __EMSCRIPTEN__
// A file starts with this header, the driver's binary after it.
struct Header {
    char magic[8];
    std::uint64_t key;
    std::uint64_t checksum;  // of the binary
    std::uint32_t format;
    std::uint32_t length;  // of the binary
};
static_assert(sizeof(Header) == 32, "the header is written as it lies in memory");
constexpr char kMagic[8] = {'R', 'U', 'B', 'P', 'R', 'O', 'G', '1'};
#endif

// FNV-1a: enough to tell programs and drivers apart and to catch a damaged
// file; the folder is the player's own, written only by the game.
std::uint64_t Hash(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325ull) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// Each part with its length, so no two lists of parts hash alike by running
// into each other.
std::uint64_t HashParts(std::initializer_list<std::string_view> parts) {
    std::uint64_t hash = Hash({});
    for (const std::string_view part : parts) hash = Hash(part, Hash(fmt::format("{}:", part.size()), hash));
    return hash;
}

// What the driver says about itself, or nothing when programs have no
// binaries here.
std::string DescribeDriver() {
#ifdef __EMSCRIPTEN__
    return {};  // WebGL 2 has no program binaries
#else
    if (epoxy_is_desktop_gl() && epoxy_gl_version() < 41 && !epoxy_has_gl_extension("GL_ARB_get_program_binary"))
        return {};
    GLint count = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &count);
    if (count <= 0) return {};
    std::vector<GLint> formats(static_cast<std::size_t>(count));
    glGetIntegerv(GL_PROGRAM_BINARY_FORMATS, formats.data());
    const auto text = [](GLenum what) {
        const auto* s = reinterpret_cast<const char*>(glGetString(what));
        return std::string(s ? s : "");
    };
    return fmt::format("{}\n{}\n{}", text(GL_RENDERER), text(GL_VERSION), fmt::join(formats, ","));
#endif
}

// Shader names go into file names: anything but letters, digits, '_' and
// '-' becomes '_'.
std::string FileStem(std::string_view name) {
    std::string stem(name);
    for (char& c : stem) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-';
        if (!plain) c = '_';
    }
    return stem.empty() ? "_" : stem;
}

}  // namespace

GlProgramCache::GlProgramCache(std::filesystem::path folder) {
    if (folder.empty()) return;
    driver_ = DescribeDriver();
    if (!driver_.empty()) folder_ = std::move(folder);
}

std::uint64_t GlProgramCache::Key(std::string_view vertexSource, std::string_view fragmentSource) const {
    return HashParts({driver_, vertexSource, fragmentSource});
}

std::filesystem::path GlProgramCache::FileFor(std::string_view name, std::uint64_t key) const {
    return folder_ / fmt::format("{}.{:016x}.bin", FileStem(name), key);
}

void GlProgramCache::Drop(const std::filesystem::path& file, std::string_view why) const {
    std::error_code error;
    std::filesystem::remove(file, error);
    Log::Warning("program cache: {} {}, deleted; compiling instead", file.string(), why);
}

unsigned GlProgramCache::Load(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) {
#ifdef __EMSCRIPTEN__
    (void)name, (void)vertexSource, (void)fragmentSource;
    return 0;
#else
    if (!Enabled()) return 0;
    const std::uint64_t key = Key(vertexSource, fragmentSource);
    const std::filesystem::path file = FileFor(name, key);
    const FileRead read = ReadRegularFile(file);
    if (read.missing) return 0;
    if (!read.Ok()) {
        Drop(file, fmt::format("cannot be read ({})", read.error));
        return 0;
    }
    Header header{};
    if (read.bytes.size() < sizeof header) {
        Drop(file, "is cut short");
        return 0;
    }
    std::memcpy(&header, read.bytes.data(), sizeof header);
    const std::string_view binary = std::string_view(read.bytes).substr(sizeof header);
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.key != key) {
        Drop(file, "holds another program");
        return 0;
    }
    if (binary.size() != header.length || Hash(binary) != header.checksum) {
        Drop(file, "is corrupt");
        return 0;
    }
    const GLuint program = glCreateProgram();
    glProgramBinary(program, header.format, binary.data(), static_cast<GLsizei>(binary.size()));
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    // A refused format leaves an error behind; it is answered here.
    while (glGetError() != GL_NO_ERROR) {
    }
    if (ok != GL_TRUE) {
        glDeleteProgram(program);
        Drop(file, "was refused by the driver");
        return 0;
    }
    return program;
#endif
}

void GlProgramCache::Store(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
                           unsigned program) {
#ifdef __EMSCRIPTEN__
    (void)name, (void)vertexSource, (void)fragmentSource, (void)program;
#else
    if (!Enabled()) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    std::string bytes(sizeof(Header) + static_cast<std::size_t>(length), '\0');
    GLsizei written = 0;
    GLenum format = 0;
    glGetProgramBinary(program, length, &written, &format, bytes.data() + sizeof(Header));
    if (written <= 0) return;
    bytes.resize(sizeof(Header) + static_cast<std::size_t>(written));
    const std::uint64_t key = Key(vertexSource, fragmentSource);
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.key = key;
    header.checksum = Hash(std::string_view(bytes).substr(sizeof header));
    header.format = format;
    header.length = static_cast<std::uint32_t>(written);
    std::memcpy(bytes.data(), &header, sizeof header);

    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    // The binary of an older NAME (other sources, another driver) is of no
    // more use.
    const std::string stem = FileStem(name) + ".";
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string other = entry.path().filename().string();
        if (other.starts_with(stem) && other.ends_with(".bin")) std::filesystem::remove(entry.path(), error);
    }
    // Not kept past a power cut (no KeepReplacedFile): a lost or cut file is
    // only compiled again.
    const std::filesystem::path file = FileFor(name, key);
    if (const std::string failed = ReplaceWholeFile(file, bytes); !failed.empty())
        Log::Warning("program cache: {} {}", file.string(), failed);
#endif
}

}  // namespace platform
