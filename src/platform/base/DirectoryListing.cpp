/*
 * Collects the names of a folder's entries other than subfolders, in the unspecified order the
 * directory iterator gives.
 */
#include "platform/base/DirectoryListing.h"

namespace platform {

std::vector<DirectoryEntry> ListFiles(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    constexpr fs::perms anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    std::vector<DirectoryEntry> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory()) continue;
        // Mode 0444 masked with anyWrite leaves none, so readOnly is true; 0644 leaves
        // owner_write.
        files.push_back({entry.path().filename().string(), (entry.status().permissions() & anyWrite) == fs::perms::none});
    }
    return files;
}

}  // namespace platform
