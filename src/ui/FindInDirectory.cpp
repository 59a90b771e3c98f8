/*
 * Lists a folder once at start and logs what it found.
 */
#include "ui/FindInDirectory.h"

#include <filesystem>

#include "platform/base/DirectoryListing.h"
#include "platform/base/Log.h"

namespace rubout {

void FindInDirectory::OnStart() {
    std::vector<platform::DirectoryEntry> files;
    // Only file system errors end here, with the path and the system's message; any other
    // exception passes on to the caller.
    try {
        files = platform::ListFiles(path);
    } catch (const std::filesystem::filesystem_error& error) {
        platform::Log::Error("FindInDirectory: cannot list {}: {}", path, error.code().message());
        return;
    }
    platform::Log::Info("FindInDirectory: {} files in {}", files.size(), path);
    for (const platform::DirectoryEntry& file : files)
        if (file.readOnly) platform::Log::Info("FindInDirectory: {}", ReadOnlyMark);
}

}  // namespace rubout
