/*
 * Syncs the folder holding the file, quietly giving up when it cannot be opened.
 */
#include "platform/base/ReplacedFile.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

void KeepReplacedFile(const std::filesystem::path& file) {
    // A bare name like a.txt has an empty parent path, which cannot be opened.
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace platform
