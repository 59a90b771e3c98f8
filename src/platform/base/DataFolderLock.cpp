/*
 * Takes an exclusive flock on a file in the data folder without waiting for it. The object keeps
 * the descriptor open for its lifetime, and closing it gives up the lock. A lock held elsewhere
 * throws, while other failures to open or lock are logged and leave fd_ at -1.
 */
#include "platform/base/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/base/Log.h"

namespace platform {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / FileName;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        Log::Error("cannot make the lock file {}: {}; running without a lock on the data folder", file.string(),
                   std::error_code(errno, std::generic_category()).message());
        return;
    }
    int locked;
    do {
        locked = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) return;
    // Saved first because close may overwrite errno. The close is needed here, since a constructor
    // that throws gets no destructor call.
    const int reason = errno;
    ::close(fd_);
    fd_ = -1;
    if (reason == EWOULDBLOCK)
        throw DataFolderInUse("the data folder " + folder.string() +
                              " is in use by another running instance of the game; close that one first");
    Log::Error("cannot lock {}: {}; running without a lock on the data folder", file.string(),
               std::error_code(reason, std::generic_category()).message());
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
