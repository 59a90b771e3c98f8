// GlProgramCache: linked programs kept in the data folder as the driver's
// own binaries, so every start after the first skips the GLSL compiler.
//
// What it is for: on the software rasteriser the compiler's first use keeps
// several MiB of heap for the rest of the run, and each compile costs
// start-up time; loading a binary pays neither. After a program links, its
// binary (glGetProgramBinary) goes to FOLDER/NAME.KEY.bin, replacing any
// older binary of NAME; the next build of the same program tries it first.
// KEY hashes both sources with GL_RENDERER, GL_VERSION and the binary formats
// the driver offers, so an edited shader or an updated driver never meets an
// old binary. The file repeats the key and carries a checksum of the binary,
// so a renamed, cut-off or corrupt file never reaches the driver; a file that
// fails to load is deleted with one line in the log, and the program is
// compiled as if there had been none.
// Without a folder, or where programs have no binaries (a browser page, a
// desktop context without GL 4.1 or ARB_get_program_binary, a driver that
// offers no format), it keeps nothing and every program is compiled.
// Needs the current GL context; GL lives only in the .cpp.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class GlProgramCache {
public:
    // FOLDER empty: no cache. The folder is made on the first store.
    explicit GlProgramCache(std::filesystem::path folder);

    bool Enabled() const { return !folder_.empty(); }
    // A linked program from the binary kept for these sources (as the
    // context compiles them), or 0: compile it then.
    unsigned Load(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    // Keeps the binary of PROGRAM, just linked from these sources. A failure
    // is logged and costs only the next start's compile.
    void Store(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
               unsigned program);

private:
    std::uint64_t Key(std::string_view vertexSource, std::string_view fragmentSource) const;
    std::filesystem::path FileFor(std::string_view name, std::uint64_t key) const;
    void Drop(const std::filesystem::path& file, std::string_view why) const;

    std::filesystem::path folder_;
    // Renderer, version and binary formats: what a binary is only good for.
    std::string driver_;
};

}  // namespace platform
