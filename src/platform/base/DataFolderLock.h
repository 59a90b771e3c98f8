// DataFolderLock: one running game per data folder.
//
// Two instances on one folder would each keep their own copy of the stored
// progress and the last writer would win, and a starting instance clears
// the temporaries another one is writing. So the engine takes an advisory
// lock (flock) on DATA_DIR/rubout.lock before it touches anything else
// there, and holds it for the whole run; the kernel lets go of it when the
// process ends, however it ends. A second instance finds the lock taken and
// gets DataFolderInUse, having changed nothing in the folder.
//
// A folder where the lock file cannot be made at all (read-only) is
// reported and the run goes on unlocked: saving will fail there anyway, and
// that is reported on its own.
//
// Depends on: Log, POSIX file calls (open, flock).
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace platform {

class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataFolderLock {
public:
    static constexpr std::string_view FileName = "rubout.lock";

    // Creates FOLDER when it is missing; throws DataFolderInUse when another
    // process holds the lock.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace platform
