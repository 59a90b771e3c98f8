/*
 * Reads a whole file into memory under a byte limit, reporting failed system calls and refused
 * files as text in the result. The file is opened first, then its type and size are checked on the
 * open descriptor, then it is read in chunks while the limit is checked again.
 */
#include "platform/base/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fmt/format.h>
#include <system_error>

namespace platform {
namespace {

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

FileRead ReadRegularFile(const std::filesystem::path& file, ReadLimits limits) {
    FileRead read;
    const std::size_t maxBytes = limits.maxBytes;
    // Non-blocking, so that a FIFO in the file's place cannot stall the open.
    const int blocking = limits.waitForPipes ? 0 : O_NONBLOCK;
    const Descriptor fd(::open(file.c_str(), O_RDONLY | blocking | O_CLOEXEC | O_NOCTTY));
    if (fd.Get() < 0) {
        const int error = errno;
        // Set for ENOENT alone, so a caller can tell an absent file from one that exists but
        // cannot be opened.
        read.missing = error == ENOENT;
        read.error = "cannot be opened: " + ErrnoText(error);
        return read;
    }
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0) {
        read.error = "cannot be read: " + ErrnoText(errno);
        return read;
    }
    const bool pipe = limits.waitForPipes && S_ISFIFO(status.st_mode);
    if (!S_ISREG(status.st_mode) && !pipe) {
        read.error = S_ISDIR(status.st_mode) ? "is a folder, not a file" : "is not a regular file";
        return read;
    }
    // An early refusal for regular files. A pipe's length is not known up front, so for it the
    // check in the loop is what counts.
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        read.error = fmt::format("is larger than {} bytes", maxBytes);
        return read;
    }
    // The size only guides the buffer: the file may change while it is read.
    read.bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            read.error = "cannot be read: " + ErrnoText(errno);
            read.bytes.clear();
            return read;
        }
        if (got == 0) break;
        // Tested before appending, so bytes does not grow past the limit. With a limit of 100000,
        // a first chunk of 65536 fits and a second would make 131072, which is refused.
        if (read.bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            read.error = fmt::format("is larger than {} bytes", maxBytes);
            read.bytes.clear();
            return read;
        }
        read.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return read;
}

}  // namespace platform
