// FileRead: reads a whole file from outside the game (a save, a settings
// file, a script), reporting every failure as a value rather than throwing.
//
// Only regular files are read: a folder, a FIFO or a device where a file is
// expected is refused without blocking, since the file is opened
// non-blocking and checked before the first read. Readers off the main
// thread may wait for a pipe instead (waitForPipes). Files larger than the
// limit are refused before anything is read, so a runaway file cannot take
// the memory. Errors name the problem, never the contents; callers add the
// file's name.
//
//   const FileRead read = ReadRegularFile(path);
//   if (read.missing) ... else if (!read.error.empty()) ... else use(read.bytes);
//
// Depends on POSIX file calls.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

struct FileRead {
    std::string bytes;
    // Empty when the file was read whole.
    std::string error;
    // Set, together with an error, when there is no file at the path.
    bool missing = false;

    bool Ok() const { return error.empty(); }
};

// Every outside file the game reads is far smaller.
inline constexpr std::size_t MaxOutsideFileBytes = 16u << 20;

struct ReadLimits {
    std::size_t maxBytes = MaxOutsideFileBytes;
    // Read a FIFO to its end, blocking until its writer closes it.
    bool waitForPipes = false;
};

FileRead ReadRegularFile(const std::filesystem::path& file, ReadLimits limits = {});

}  // namespace platform
