/*
 * Writes bytes to a file with plain POSIX calls and returns a phrase for the first failure, or an
 * empty string. ReplaceWholeFile builds on WriteWholeFile: it fills the temporary completely, and
 * only then renames it over the real file.
 */
#include "platform/base/FileWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {
namespace {

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

}  // namespace

std::string WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    // An existing file is emptied at once; the mode 0644, less the umask, applies only to a file
    // created here.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) return "cannot be opened: " + ErrnoText(errno);
    while (!bytes.empty()) {
        // A write may take only part: of 10 bytes it may accept 4, and the loop goes on with the
        // other 6.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A return of 0 sets no errno, so EIO stands in for it.
            const int error = written < 0 ? errno : EIO;
            ::close(fd);
            return "cannot be written: " + ErrnoText(error);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::close(fd) != 0) return "cannot be written: " + ErrnoText(errno);
    return {};
}

std::filesystem::path TemporaryFor(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    return temporary;
}

std::string ReplaceWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path temporary = TemporaryFor(file);
    std::string failed = WriteWholeFile(temporary, bytes);
    std::error_code error;
    if (failed.empty()) {
        std::filesystem::rename(temporary, file, error);
        if (error) failed = "cannot replace it: " + error.message();
    }
    // Runs after either failure; the rename's message is already in failed, so error can be
    // reused.
    if (!failed.empty()) std::filesystem::remove(temporary, error);
    return failed;
}

}  // namespace platform
